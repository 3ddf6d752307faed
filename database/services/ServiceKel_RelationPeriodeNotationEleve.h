// A pupil's record for a grading period: the mention given for the period and a comment.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_RelationPeriodeNotationEleve.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceRelationPeriodeNotationEleve : virtual IInterface {
  QL_INTERFACE(IServiceRelationPeriodeNotationEleve, "{5EE5FFB6-B750-487B-AA41-E77F726ABF61}")
  virtual void CreerSurModele(TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve,
                              Cardinal& ANumeroCree) = 0;
  // The pupil, the period and the mention must exist (0 refused for each).
  virtual void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation, Cardinal ANumeroMention,
                     Cardinal& ANumeroCree) = 0;
  virtual void ModifierPeriodeNotation(Cardinal ANumeroRelationPeriodeNotationEleve,
                                       Cardinal ANumeroPeriodeNotation) = 0;
  virtual void ModifierMention(Cardinal ANumeroRelationPeriodeNotationEleve, Cardinal ANumeroMention) = 0;
  virtual void ModifierCommentaire(Cardinal ANumeroRelationPeriodeNotationEleve, const String& ACommentaire) = 0;
  virtual void Supprimer(Cardinal ANumeroRelationPeriodeNotationEleve) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelations,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationEleve)

IPtr<IServiceRelationPeriodeNotationEleve> GetServiceRelationPeriodeNotationEleve(
    const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
