// The contact parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresContact.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceParametresContact : public TServiceKelvra, public IServiceParametresContact {
  QL_CLASS(TServiceParametresContact, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierIndicatifTelephonique(const String& AIndicatifTelephonique, bool AMiseAjourDonnees) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
