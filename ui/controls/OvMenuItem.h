// The item class the program's menus create.
#pragma once

#include "ui/vcl/Menus.h"

namespace ql {

class TOvMenuItem : public TMenuItem {
  QL_CLASS(TOvMenuItem, TMenuItem)

 public:
  // Marks an item of a context menu.
  bool MenuContextuel() const { return FMenuContextuel; }
  void SetMenuContextuel(bool AValeur) { FMenuContextuel = AValeur; }

 private:
  bool FMenuContextuel = false;
};

}  // namespace ql
