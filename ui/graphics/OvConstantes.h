// The 21 predefined colour sets; set 0 is the grey set, set 3 the default one.
#pragma once

#include "ui/graphics/OvGraphicType.h"

namespace ql {

inline constexpr int NombreJeuxCouleurs = 21;
inline constexpr int JeuCouleursGris = 0;
inline constexpr int JeuCouleursParDefaut = 3;

namespace OvConstantes {
// The set of that number (0 to 20); another number gives the grey set.
const TJeuxCouleurs& JeuCouleurs(int numero);
// Unit start: the sets' names from the unit's resource strings (translated when a language
// module is attached).
void Initialiser();
}  // namespace OvConstantes

}  // namespace ql
