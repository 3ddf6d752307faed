// The level - grading period relations.
#pragma once

#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction.
struct IServiceRelationNiveauPeriodeNotation : virtual IInterface {
  QL_INTERFACE(IServiceRelationNiveauPeriodeNotation, "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}")
  virtual void CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation,
                              Cardinal& ANumeroCree) = 0;
  virtual void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau, Cardinal& ANumeroCree) = 0;
  virtual void Supprimer(Cardinal ANumeroRelationNiveauPeriodeNotation) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationNiveauPeriodeNotation)

IPtr<IServiceRelationNiveauPeriodeNotation> GetServiceRelationNiveauPeriodeNotation(
    const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
