// The pupil - (period, service) relations and their bonus marks.
#pragma once

#include "database/services/ServiceKel_RelationEleveService.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiRelationEleveService;

class TServiceRelationEleveService : public TServiceKelvra, public IServiceRelationEleveService {
  QL_CLASS(TServiceRelationEleveService, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Word ABonus,
             Cardinal& ANumeroCree) override;
  void ModifierBonus(Cardinal ANumeroRelationEleveService, Word ABonus) override;
  void ModifierRelationPeriodeNotationService(Cardinal ANumeroRelationEleveService,
                                              Cardinal ANumeroRelationPeriodeNotationService) override;
  void Supprimer(Cardinal ANumeroRelationEleveService) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauRelationsEleveService,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationEleveService* Relations() const;
};

}  // namespace ql
