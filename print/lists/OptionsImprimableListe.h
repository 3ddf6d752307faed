// The options of every printed list: the printable's options plus the page title switch, the
// early page-break permission and the factors the text margins are derived from.
#pragma once

#include "print/engine/OptionsImpression.h"

namespace ql {

class TOptionsImprimableListe : public TOptionsImprimable {
  QL_CLASS(TOptionsImprimableListe, TOptionsImprimable)

 public:
  // No title text; half a centimetre under the title.
  TOptionsImprimableListe();

  bool FAvecTitre = true;
  bool FAutoriserSautPageAnticipe = false;
  Extended FGonflageMargeTexteHorizontal = 0.2;
  Extended FGonflageMargeTexteVertical = 0.2;
};

}  // namespace ql
