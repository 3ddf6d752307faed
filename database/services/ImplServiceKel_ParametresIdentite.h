// The identity (pictures of official documents) parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresIdentite.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresIdentite : public TServiceKelvra, public IServiceParametresIdentite {
  QL_CLASS(TServiceParametresIdentite, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierBitmapSignature(TFluxSerialisable* AValue) override;
  void ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) override;
  void ModifierBitmapCachet(TFluxSerialisable* AValue) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
