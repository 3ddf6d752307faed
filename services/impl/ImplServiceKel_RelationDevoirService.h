// The assignment - teaching-service bindings: creation, periods, and the deletion that takes the
// grades of the service's class with it.
#pragma once

#include "database/services/ServiceKel_RelationDevoirService.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceRelationDevoirService : public TServiceKelvra, public IServiceRelationDevoirService {
  QL_CLASS(TServiceRelationDevoirService, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal ANumeroPeriodePrincipale,
                               Cardinal ANumeroPeriodeSecondaire, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRelationDevoirService, TypeRelationDevoirService& ARelationDevoirService) override;
  void ModifierPeriodePrincipale(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroPeriodeNotation) override;
  void ModifierPeriodeSecondaire(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroPeriodeNotation) override;
  void ModifierService(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroService) override;
  IPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(TOpenArray<Cardinal> ATableauServices,
                                                            Cardinal ANumeroDevoir,
                                                            TOpenArray<Cardinal> ATableauPeriodesNotation1,
                                                            TOpenArray<Cardinal> ATableauPeriodesNotation2,
                                                            TypeOptionOperationTableau AOption) override;
  void Detruire(Cardinal ANumeroRelationDevoirService) override;
  void Supprimer(Cardinal ANumeroRelationDevoirService) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsDevoirService,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationDevoirService* Relations() const;
};

}  // namespace ql
