// The block "BRE": ArrondiGeneral, canary, the two thresholds, canary, the history-of-arts flag.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresBrevet;

class TNetParametresBrevet : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresBrevet, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"BRE";
  TNetParametresBrevet(TNetBase* base, TParametresBrevet* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;
  // The two thresholds alone (also read by the older-format readers), applied with their kind.
  void LireSeuils(IFormatter* lecteur);

 private:
  TParametresBrevet* FJeu;
};

}  // namespace ql
