// The block "DEP" (kept for rollback copies, not written to the parameter file): SeuilDEP,
// canary, the closing days, canary, NbDemiJourneesOuvrees; only the name below data version 20.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresDEP;

class TNetParametresDEP : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresDEP, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"DEP";
  TNetParametresDEP(TNetBase* base, TParametresDEP* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresDEP* FJeu;
};

}  // namespace ql
