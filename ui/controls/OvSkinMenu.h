// The owner-drawn pop-up menu whose colours come from the skin of the control it pops up from.
#pragma once

#include "ui/graphics/OvPopupMenu.h"

namespace ql {

struct TJeuxCouleurs;

class TOvSkinPopupMenu : public TOvPopupMenu {
  QL_CLASS(TOvSkinPopupMenu, TOvPopupMenu)

 public:
  using TOvPopupMenu::TOvPopupMenu;
  void Popup(Integer X, Integer Y) override;
  // The colours of a skin's colour set (with or without the gradient).
  void AppliquerJeuCouleurs(const TJeuxCouleurs& AJeu);
};

}  // namespace ql
