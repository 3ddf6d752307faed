// The block "IMP": the three page options, canary, the transcript options, two canaries, the
// report-card options, canary. Bases of the product before 11 hold both option groups as fixed
// records (a base of this edition holds no transcript options there).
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

  // Each option group alone, without section marks (also read by the older files' readers).
  void LireParamImpServicesReleve(IFormatter* lecteur);
  void LireParamImpBulletin(IFormatter* lecteur);

 private:
  bool FormeBrute() const;

  TParametresImpression* FJeu;
};

}  // namespace ql
