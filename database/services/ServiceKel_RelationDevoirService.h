// The assignment - teaching-service bindings, each with its main and secondary grading period.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_RelationDevoirService.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceRelationDevoirService : virtual IInterface {
  QL_INTERFACE(IServiceRelationDevoirService, "{2940CD4B-9DC1-45DF-B37B-25447570EB90}")
  virtual void AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                       Cardinal ANumeroPeriodePrincipale, Cardinal ANumeroPeriodeSecondaire,
                                       Cardinal& ANumeroCree) = 0;
  virtual void Modifier(Cardinal ANumeroRelationDevoirService, TypeRelationDevoirService& ARelationDevoirService) = 0;
  virtual void ModifierPeriodePrincipale(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroPeriodeNotation) = 0;
  virtual void ModifierPeriodeSecondaire(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroPeriodeNotation) = 0;
  virtual void ModifierService(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroService) = 0;
  // The period arrays must be at least as long as the services' (ERangeError); successes are
  // not counted.
  virtual IPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(TOpenArray<Cardinal> ATableauServices,
                                                                    Cardinal ANumeroDevoir,
                                                                    TOpenArray<Cardinal> ATableauPeriodesNotation1,
                                                                    TOpenArray<Cardinal> ATableauPeriodesNotation2,
                                                                    TypeOptionOperationTableau AOption) = 0;
  // The binding alone.
  virtual void Detruire(Cardinal ANumeroRelationDevoirService) = 0;
  // Transactional: the binding, the grades of its class's pupils, then the recomputation.
  virtual void Supprimer(Cardinal ANumeroRelationDevoirService) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsDevoirService,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationDevoirService)

IPtr<IServiceRelationDevoirService> GetServiceRelationDevoirService(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
