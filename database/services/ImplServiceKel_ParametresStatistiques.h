// The statistics parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresStatistiques.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresStatistiques : public TServiceKelvra, public IServiceParametresStatistiques {
  QL_CLASS(TServiceParametresStatistiques, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierCompterTrousAutourDPProf(bool AValeur) override;
  void ModifierCompterTrousAutourDPClasse(bool AValeur) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
