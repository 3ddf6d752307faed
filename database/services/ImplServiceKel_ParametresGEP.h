// The national-import parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresGEP.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresGEP : public TServiceKelvra, public IServiceParametresGEP {
  QL_CLASS(TServiceParametresGEP, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) override;
  void ModifierNumeroServiceGEPAGenerer(Cardinal ANumeroServiceGEPAGenerer) override;
  void ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) override;
  void ModifierVersionImportGEP(TypeVersionImportGEP AVersionImportGEP) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
