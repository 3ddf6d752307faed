// Replaces the menus' display for one test: each menu shown is recorded (captions and enabled
// states of its items) and nothing is chosen; the previous display is put back at the end.
#pragma once

#include <utility>
#include <vector>

#include "ui/vcl/Menus.h"

namespace ql::essais {

class TMenusEnregistres {
 public:
  std::vector<std::pair<String, bool>> Items;
  TMenusEnregistres()
      : FAncien(Menus::DefinirAffichage([this](TPopupMenu& m, Integer, Integer) -> TMenuItem* {
          Items.clear();
          for (Integer i = 0; i < m.Items()->Count(); ++i)
            Items.emplace_back(m.Items()->Items(i)->Caption, m.Items()->Items(i)->Enabled);
          return nullptr;
        })) {}
  ~TMenusEnregistres() { Menus::DefinirAffichage(FAncien); }

 private:
  Menus::TAffichageMenu FAncien;
};

}  // namespace ql::essais
