// The national diploma parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresBrevet.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresBrevet : public TServiceKelvra, public IServiceParametresBrevet {
  QL_CLASS(TServiceParametresBrevet, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierArrondiGeneral(TypeArrondi AArrondiGeneral) override;
  void ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, Cardinal ASeuil) override;
  void ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
