// Context menus built afresh each time they open from registered entries (an existing menu
// item, or a drop-down entry with sub-entries), sorted by group, rank and caption, with
// separators between groups and the colours of the skin of the control they pop up on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "ui/vcl/Menus.h"

namespace ql {

class TOvPopupMenu;
class TListeMenuContextuelItem;

class TMenuContextuelItem : public TObject {
  QL_CLASS(TMenuContextuelItem, TObject)

 public:
  TMenuContextuelItem(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang, Integer AImageInd, Integer AImageEna,
                      String ACaption);
  ~TMenuContextuelItem() override;

  TMenuItem* FMenuItem = nullptr;  // not owned
  Cardinal FGroupe = 0;
  String FCaption;
  Integer FImageInd = -1;
  Integer FImageEna = -1;
  Cardinal FRang = 0;
  std::unique_ptr<TListeMenuContextuelItem> FListeSousMenusAssocies;
  TListeMenuContextuelItem* ListeSousMenus() const { return FListeSousMenusAssocies.get(); }
  bool EstDeployable() const { return !FMenuItem && FListeSousMenusAssocies; }
  // The caption shown: FCaption when not empty, else the menu item's.
  String CaptionAffichee() const;
};

// An owning list of entries and the images their numbers designate.
class TListeMenuContextuelItem {
 public:
  TListeMenuContextuelItem() = default;
  TMenuContextuelItem* Ajouter(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang, const String& ACaption,
                               Integer AImageInd, Integer AImageEna);
  TMenuContextuelItem* AjouterDeployable(const String& ACaptionMenuDeployable, Cardinal AGroupe, Cardinal ARang,
                                         Integer AImageInd, Integer AImageEna);
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TMenuContextuelItem* Items(Integer i) const { return FItems.at(static_cast<std::size_t>(i)).get(); }
  // Sorted by group, rank and caption (case ignored).
  void Trier();
  TImageList* ImageList = nullptr;  // not owned

 private:
  std::vector<std::unique_ptr<TMenuContextuelItem>> FItems;
};

class TMenuContextuel : public TObjetInterfacable {
  QL_CLASS(TMenuContextuel, TObjetInterfacable)

 public:
  explicit TMenuContextuel(TOvPopupMenu* APopupMenu);
  ~TMenuContextuel() override;

  TMenuItem* AjouterMenuItem(Cardinal AGroupe, Cardinal ARang);
  void Ajouter(TMenuItem* AMenuItem, Cardinal AGroupe, Cardinal ARang);
  void CopierGroupes(const std::vector<Cardinal>& AGroupes, const TListeMenuContextuelItem& ASource);
  TListeMenuContextuelItem& Entrees() { return *FEntrees; }
  TOvPopupMenu* PopupMenu() const { return FPopupMenu; }

  std::function<void(TMenuContextuel*)> SurAvantInitPopup;
  std::function<void(TOvPopupMenu*)> SurInitPopup;

  // Fills the popup menu (its before-popup handler).
  void Remplir();

  virtual void CopierMenuItem(TMenuItem* ASource, TMenuItem*& ADestination);
  virtual bool EstVisible(const TMenuItem* AItem) const;
  virtual TMenuItem* NouveauMenuItem(TComposant* AOwner);

 private:
  void DefinirImage(TMenuItem* AItem, const TMenuContextuelItem& AEntree) const;
  TOvPopupMenu* FPopupMenu;
  std::unique_ptr<TListeMenuContextuelItem> FEntrees;
  // The menu items made by AjouterMenuItem (the popup menu's own items are rebuilt each time).
  std::vector<Possede<TMenuItem>> FItemsCrees;
};

}  // namespace ql
