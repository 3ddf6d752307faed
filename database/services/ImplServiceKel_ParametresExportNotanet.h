// The national diploma export parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresExportNotanet.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresExportNotanet : public TServiceKelvra, public IServiceParametresExportNotanet {
  QL_CLASS(TServiceParametresExportNotanet, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) override;
  void ModifierOptionExportMMFacultative(bool AFacultative) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
