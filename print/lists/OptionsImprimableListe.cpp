#include "print/lists/OptionsImprimableListe.h"

namespace ql {

TOptionsImprimableListe::TOptionsImprimableListe() {
  FTitre.clear();
  FRenduTitre.FMargeTitre = TMargeVerticale(0.5);
}

}  // namespace ql
