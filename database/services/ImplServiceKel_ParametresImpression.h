// The printing parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresImpression.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresImpression : public TServiceKelvra, public IServiceParametresImpression {
  QL_CLASS(TServiceParametresImpression, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) override;
  void ModifierImpressionAlarmeSurNombrePages(bool AAlarme) override;
  void ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal ASeuilAlarme) override;
  void ModifierParamImpServicesReleve(bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService, const TypeOptionsImpressionServiceReleve& AOptionsSousService) override;
  void ModifierParamImpBulletin(bool AImprimerAnnotation, const TypeOptionsImpressionServiceBulletin& AOptionsService, const TypeOptionsImpressionServiceBulletin& AOptionsSousService) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
