// Success-flag wrappers over the class-period relation service of the current base. The
// current-record variants act on the relation under the relation table's cursor; the creation
// leaves the new relation under it. Array forms: an empty array calls nothing and answers true.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_Arrondi.h"

namespace ql::TraitementsKel_RelationPeriodeNotationClasse {

bool CreerRelationPeriodeNotationClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
bool ModifierCoefficientRelationPeriodeNotationClasse(Cardinal ANumeroRelation, Word ACoefficient);
bool ModifierCoefficientRelationPeriodeNotationClasseCourante(Word ACoefficient);
bool ModifierArrondiRelationPeriodeNotationClasse(Cardinal ANumeroRelation, TypeArrondi AArrondi);
bool ModifierArrondiRelationPeriodeNotationClasseCourante(TypeArrondi AArrondi);
bool ModifierNoteClotureRelationPeriodeNotationClasse(Cardinal ANumeroRelation, bool ACloturer);
bool ModifierNoteClotureRelationPeriodeNotationClasseCourante(bool ACloturer);
bool ModifierNoteClotureTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> ATableauRelations, bool ACloturer);
bool ModifierApprClotureRelationPeriodeNotationClasse(Cardinal ANumeroRelation, bool ACloturer);
bool ModifierApprClotureRelationPeriodeNotationClasseCourante(bool ACloturer);
bool ModifierApprClotureTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> ATableauRelations, bool ACloturer);
bool ModifierB2IClotureRelationPeriodeNotationClasse(Cardinal ANumeroRelation, bool ACloturer);
bool ModifierB2IClotureTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> ATableauRelations, bool ACloturer);
bool ModifierBulletinRelationPeriodeNotationClasse(Cardinal ANumeroRelation, Cardinal ANumeroBulletin);
bool ModifierBulletinRelationPeriodeNotationClasseCourante(Cardinal ANumeroBulletin);
bool ModifierBulletinTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> ATableauRelations,
                                                           Cardinal ANumeroBulletin);
bool ModifierDateClotureVSRelationPeriodeNotationClasse(Cardinal ANumeroRelation, TDateTime ADateClotureVS);
bool ModifierDateClotureVSRelationPeriodeNotationClasseCourante(TDateTime ADateClotureVS);
bool ModifierDateClotureVSTableauRelationsPeriodeNotationClasse(TOpenArray<Cardinal> ATableauRelations,
                                                                TDateTime ADateClotureVS);
bool ModifierDateClotureVSParLaDateConseilTableauRelations(TOpenArray<Cardinal> ATableauRelations);
bool ModifierDateBulletinRelationPeriodeNotationClasse(Cardinal ANumeroRelation, TDateTime ADatePublicationBulletin);
bool ModifierDateReleveRelationPeriodeNotationClasse(Cardinal ANumeroRelation, TDateTime ADatePublicationReleve);

}  // namespace ql::TraitementsKel_RelationPeriodeNotationClasse
