// The block "ABS" of the parameter file.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresAbsenceEleve;

// "ABS"; DemiJourneeBruteBulletin ... PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, the last
// two from data version 21.
class TNetParametresAbsenceEleve : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresAbsenceEleve, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"ABS";
  TNetParametresAbsenceEleve(TNetBase* base, TParametresAbsenceEleve* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresAbsenceEleve* FJeu;
};

}  // namespace ql
