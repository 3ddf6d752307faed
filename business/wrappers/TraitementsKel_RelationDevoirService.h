// Success-flag wrappers over the assignment-service relation service of the current base. The
// current-record variants act on the relation under the relation table's cursor; the creation
// leaves the new relation under it.
#pragma once

#include "platform/rtl/Types.h"

namespace ql::TraitementsKel_RelationDevoirService {

bool AffecterDevoirAuServiceSansErreur(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                       Cardinal ANumeroPeriodePrincipale, Cardinal ANumeroPeriodeSecondaire);
bool ModifierServiceDeLaRelation(Cardinal ANumeroRelation, Cardinal ANumeroService);
bool ModifierServiceDeLaRelationCourante(Cardinal ANumeroService);
bool DetruireRelation(Cardinal ANumeroRelation);
bool DetruireRelationCourante();

}  // namespace ql::TraitementsKel_RelationDevoirService
