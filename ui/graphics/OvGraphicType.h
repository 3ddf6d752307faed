// The colour set of the program's controls: seven colours from the lightest to the darkest and
// a name. A set whose seven colours are all 0 stands for no colour set.
#pragma once

#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"

namespace ql {

struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  String Nom;
  bool operator==(const TJeuxCouleurs&) const = default;
  bool EstVide() const {
    return CouleurLight == 0 && CouleurLegere == 0 && CouleurClaire == 0 && CouleurMoyen1 == 0 &&
           CouleurMoyen2 == 0 && CouleurFoncee == 0 && CouleurSombre == 0;
  }
};

}  // namespace ql
