// The main window's composition: the base composition whose size class follows the client
// area's size, and which keeps the program's size levels up to date.
#pragma once

#include "app/display/OvCompositionAffichage.h"

namespace ql {

namespace CompositionAffichageClientGraphique {
// The class of a measure against ten thresholds: an entry matches when it is not above the
// measure and not below the last matching entry; the class is the last match's index from 1,
// 1 when none matches (the trailing zeros make 0 wide, and heights under 200, class 10).
Byte ClasseSelonSeuils(Integer AMesure, const Integer (&ASeuils)[10]);
inline constexpr Integer SeuilsLargeur[10] = {1, 580, 700, 900, 1100, 1300, 0, 0, 0, 0};
inline constexpr Integer SeuilsHauteur[10] = {200, 385, 450, 510, 670, 800, 0, 0, 0, 0};
Byte NiveauLargeur(Integer ALargeur);
Byte NiveauHauteur(Integer AHauteur);
// The size code of a client size: the width class in the low byte, the height class in the
// high byte.
Word GetCodeTaille(Integer ALargeur, Integer AHauteur);
inline Word ClasseTaille(Integer ALargeur, Integer AHauteur) { return GetCodeTaille(ALargeur, AHauteur); }
// The program's size levels after a layout of that size: a dimension is recorded only when it
// differs from the one recorded, and the usable height follows whenever either changed.
OvCompositionAffichage::TNiveauxTaille NiveauxApres(const OvCompositionAffichage::TNiveauxTaille& AAvant,
                                                    Integer ALargeur, Integer AHauteur);
}  // namespace CompositionAffichageClientGraphique

class TCompositionAffichageClientGraphique : public TOvCompositionAffichage {
 public:
  // Also records the width class (from 0), the column model's size class, and the program's
  // size levels.
  Word ClasseTaille(Integer ALargeur, Integer AHauteur) override;
  Byte ClasseLargeurCourante() const { return FClasseLargeurCourante; }

 private:
  Byte FClasseLargeurCourante = 0;
};

// The main engine's composition, nil without one; EInvalidCast when it is of another class.
TCompositionAffichageClientGraphique* GetCompositionAffichageClientGraphique();

}  // namespace ql
