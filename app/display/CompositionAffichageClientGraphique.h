// The main window's composition: the base composition whose size class follows the client
// area's size, and which keeps the program's size levels up to date.
#pragma once

#include "app/display/OvCompositionAffichage.h"

namespace ql {

namespace CompositionAffichageClientGraphique {
// The width level of a client width: 1 up to 767 pixels, one more every 128 pixels, at most 10.
Byte NiveauLargeur(Integer ALargeur);
// The height level of a client height: 1 up to 575 pixels, one more every 96 pixels, at most 10.
Byte NiveauHauteur(Integer AHauteur);
// The size class of a client size: the width level in the low byte, the height level in the
// high byte.
Word ClasseTaille(Integer ALargeur, Integer AHauteur);
// The program's size levels for a size class: the two levels, the width index (width level
// less one) and the form margin (two pixels a width level above the first).
OvCompositionAffichage::TNiveauxTaille NiveauxDe(Word AClasseTaille);
}  // namespace CompositionAffichageClientGraphique

class TCompositionAffichageClientGraphique : public TOvCompositionAffichage {
 public:
  // Also sets the program's size levels.
  Word ClasseTaille(Integer ALargeur, Integer AHauteur) override;
};

// The main engine's composition, or nil.
TCompositionAffichageClientGraphique* GetCompositionAffichageClientGraphique();

}  // namespace ql
