// The forecast parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresPrevisionnel.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresPrevisionnel : public TServiceKelvra, public IServiceParametresPrevisionnel {
  QL_CLASS(TServiceParametresPrevisionnel, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) override;
  void ModifierColsMasqueesDesPreferences(const TypeOptionsColService& AColsMasquees) override;
  void ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) override;
  void ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) override;
  void ModifierTotalDGH(Double AValeurTotalDGH) override;
  void ModifierTotalHS(Double AValeurTotalHS) override;
  void ModifierNombreElevesParClasseParDefaut(Cardinal ANombreElevesParClasseParDefaut) override;
  void ModifierNombreElevesParGroupeParDefaut(Cardinal ANombreElevesParGroupeParDefaut) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
