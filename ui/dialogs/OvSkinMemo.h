// The skinned memo: a multi-line text box without system border or scroll bars, outlined by a
// thin rounded border, scrolled through an external skinned scroll bar, with the program's own
// context menu.
#pragma once

#include <functional>
#include <memory>

#include "ui/controls/OvArrondi.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Controles.h"

namespace ql {

class TOvbsSkinScrollBar;
class TPopupMenu;
class TOvSkinPopupMenu;

namespace OvSkinMemo {
struct TParametresBarre {
  bool Visible = false;
  Integer Min = 0, Max = 0, Page = 0, Position = 0;
};
// The bar for a memo showing AVisibles lines of ANombre, the first visible being APremiere.
TParametresBarre ParametresBarre(bool AMemoVisible, Integer AHauteurClient, Integer AHauteurLigne,
                                 Integer ANombre, Integer APremiere);
}  // namespace OvSkinMemo

class TOvSkinMemo : public TControle, public TSkinnableParLien, public TArrondissableParObjet {
  QL_CLASS(TOvSkinMemo, TControle)

 public:
  explicit TOvSkinMemo(TComposant* AOwner);
  ~TOvSkinMemo() override;

  TOvbsSkinScrollBar* VScrollBar() const { return FBarre; }
  // Takes the bar (not owned): range and position 0, its change scrolls the memo.
  void SetVScrollBar(TOvbsSkinScrollBar* ABarre);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}

  String Text() const;
  void SetText(StringView ATexte);
  void Clear();
  bool ReadOnly() const;
  void SetReadOnly(bool AValeur);
  // Lines as shown (wrapped) and the first visible one.
  Integer LineCount() const;
  Integer PremiereLigneVisible() const;
  // One line per wheel notch: down when the wheel turns towards the user (ADelta <= 0).
  void Molette(Integer ADelta);
  // The bar's parameters from the memo's state.
  void MettreAJourBarre();

  // A menu of the caller's replaces the program's (then OnPopup is not fired).
  TPopupMenu* PopupMenu = nullptr;
  std::function<void(TObject*)> OnPopup;
  // Builds and shows the context menu at a screen point (the memo's centre for negative ones).
  void MenuContextuel(Integer X, Integer Y);
  TOvSkinPopupMenu* MenuProgramme() const { return FMenu.get(); }
  // Entry points of the editor's window.
  void DessinerContour();
  void Redimensionner();

 private:
  TOvbsSkinScrollBar* FBarre = nullptr;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);  // false once the memo is gone
  Possede<TOvSkinPopupMenu> FMenu;
  TRegionArrondie FRegion;
  bool FDansMiseAJour = false;
};

}  // namespace ql
