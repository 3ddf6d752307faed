// The block "IMP": the three page options, canary, the transcript options, two canaries, the report-card options, canary.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresImpression;

class TNetParametresImpression : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresImpression, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"IMP";
  TNetParametresImpression(TNetBase* base, TParametresImpression* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresImpression* FJeu;
};

}  // namespace ql
