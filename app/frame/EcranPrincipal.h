// The main window: a caption, a client panel where displays are docked, and its placement. The
// menus and tab strips of the screens join it later.
#pragma once

#include "ui/vcl/Controles.h"

namespace ql {

class TEcranPrincipal : public TFiche {
  QL_CLASS(TEcranPrincipal, TFiche)

 public:
  explicit TEcranPrincipal(TComposant* AOwner);
  // The panel where the engine shows the current display.
  TControle* PanneauClient() const { return FPanneauClient; }
  // Restored if minimised, raised and activated (a second launch asked).
  void AmenerAuPremierPlan();

 private:
  TControle* FPanneauClient;
};

}  // namespace ql
