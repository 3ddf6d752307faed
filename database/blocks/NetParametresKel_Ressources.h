// The block "RESS" of the parameter file: how class parts and groups are named (with an empty
// text in fourth place, never read back) and the default teaching share.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresRessources;

class TNetParametresRessources : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresRessources, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"RESS";
  TNetParametresRessources(TNetBase* base, TParametresRessources* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresRessources* FJeu;
};

}  // namespace ql
