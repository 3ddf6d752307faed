// The block "GRL" of the parameter file: the shape of the day and week, the half-board period
// and its four services, the breaks, the free half-days; from data version 20 the grid imposed by
// the timetabling product and the half-day place of absences (before, that place is the
// half-board end). The grid's derived values are recomputed after reading.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresGrille;

class TNetParametresGrille : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresGrille, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"GRL";
  TNetParametresGrille(TNetBase* base, TParametresGrille* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresGrille* FJeu;
};

}  // namespace ql
