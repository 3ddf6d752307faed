// The block "CALC" of the parameter file (no section marks: a short block fails as an ordinary
// read error).
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresCalculateur;

class TNetParametresCalculateur : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresCalculateur, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"CALC";
  TNetParametresCalculateur(TNetBase* base, TParametresCalculateur* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresCalculateur* FJeu;
};

}  // namespace ql
