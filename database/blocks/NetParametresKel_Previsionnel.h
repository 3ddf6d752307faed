// The block "PRV" of the parameter file: the forecast preferences, the two distribution flags,
// the hour totals and the default numbers of pupils.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresPrevisionnel;

class TNetParametresPrevisionnel : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresPrevisionnel, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PRV";
  TNetParametresPrevisionnel(TNetBase* base, TParametresPrevisionnel* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresPrevisionnel* FJeu;
};

}  // namespace ql
