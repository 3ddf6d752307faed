// The block "SIT": GenreActivation, the three pauses (active, place), the two maxima.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresSite;

class TNetParametresSite : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresSite, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"SIT";
  TNetParametresSite(TNetBase* base, TParametresSite* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresSite* FJeu;
};

}  // namespace ql
