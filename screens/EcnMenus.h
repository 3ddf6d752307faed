// The menus form of the main window: never shown, it owns the two main menus (the start menu
// while no base is open, the base menu while one is), every menu command as an action of its
// action list, and the idle refresh that shows, hides and enables them.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/rtl/String.h"
#include "ui/vcl/Controles.h"

namespace ql {

class TAction;
class TActionList;
class TImageList;
class TMenuItem;
class TOvMainMenu;
class TOvMenuItem;
class TOvPopupMenu;

namespace VerGestionMenuContextuelListe {
struct TMenusFiche;
}

class TFicheMenus : public TFiche {
  QL_CLASS(TFicheMenus, TFiche)

 public:
  // Builds the menus and their commands (FormCreate); the form becomes the process-wide one.
  explicit TFicheMenus(TComposant* AOwner);
  // FormDestroy: the accessor answers nil again.
  ~TFicheMenus() override;
  // The constructor function the skin manager creates forms from.
  static TFiche* Creer(TComposant* AOwner);

  // The start menu (no base open) and the base menu (Tag 1).
  TOvMainMenu* MenuDebut = nullptr;
  TOvMainMenu* MenuCharge = nullptr;
  // Recently opened grade files, filled by the reopen manager.
  TOvPopupMenu* PopupReouvrir = nullptr;
  // The main menu's pictures (MenuCharge's).
  TImageList* ImagesMenu = nullptr;
  // Every command of both menus, one action per command item, named after the item.
  TActionList* Commandes = nullptr;

  TOvMenuItem* FileMenu = nullptr;
  TOvMenuItem* Editer1 = nullptr;
  TOvMenuItem* MenuExtraction = nullptr;
  TOvMenuItem* Options1 = nullptr;

  // The shared commands the lists' context menus offer too.
  TAction* CmdAffecterExamenScolaire = nullptr;
  TAction* CmdSupprimerSelection = nullptr;
  TAction* CmdToutSelectionner = nullptr;
  TAction* CmdToutExtraire = nullptr;
  TAction* CmdExtraireSelection = nullptr;
  TAction* CmdEnleverSelection = nullptr;

  // The item of that name (either menu), nil when none.
  TOvMenuItem* Item(StringView ANom) const;
  // The action of the command item of that name, nil for an item without command.
  TAction* Action(StringView ANom) const;
  // The class library's integer Tag of an item (0 when none was given).
  Integer TagItem(StringView ANom) const;
  // The menu the main window shows (MenuDebut at creation).
  TOvMainMenu* MenuCourant() const { return FMenuCourant; }
  void PoserMenu(TOvMainMenu* AMenu);

  // What the context-menu manager reads of the form.
  const VerGestionMenuContextuelListe::TMenusFiche& MenusFiche() const { return *FMenusFiche; }

 private:
  void ConstruireMenus();
  TOvMenuItem* Ajouter(TMenuItem* AParent, StringView ANom, StringView ALibelle);

  std::map<String, TOvMenuItem*, std::less<>> FItems;
  std::map<String, TAction*, std::less<>> FActions;
  std::map<String, Integer, std::less<>> FTags;
  std::unique_ptr<VerGestionMenuContextuelListe::TMenusFiche> FMenusFiche;
  TOvMainMenu* FMenuCourant = nullptr;
};

namespace EcnMenus {

// The menus form, nil before it is made and after it is freed.
TFicheMenus* FicheMenus();

// What the form asks of the main window, installed by the main window (each part may be empty).
struct TFenetrePrincipale {
  // Shows that menu as the window's menu bar.
  std::function<void(TOvMainMenu*)> PoserMenu;
};
void DefinirFenetrePrincipale(TFenetrePrincipale AFenetre);

// Unit start-up: the process-wide state reset, the form offered to the context-menu manager.
void Initialiser();
void Finaliser();

}  // namespace EcnMenus

}  // namespace ql
