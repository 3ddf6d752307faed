// The base properties parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresPropriete.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresPropriete : public TServiceKelvra, public IServiceParametresPropriete {
  QL_CLASS(TServiceParametresPropriete, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierNomBaseVerdane(const String& ANomBaseVerdane) override;
  void ModifierDateDerniereModification(TDateTime ADateDerniereModification) override;
  void ModifierDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) override;
  void ModifierDateCNIL(TDateTime ADate) override;
  void ModifierDateReceptCNIL(TDateTime ADate) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
