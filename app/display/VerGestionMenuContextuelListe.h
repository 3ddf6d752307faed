// Where the lists' commands go in the edit and extraction menus of the main menu bar while a
// list is active: inserted, moved, copied and taken away again, with the bookkeeping of each
// insertion; and the shared commands lists give their right-click menus.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TActionList;
class TBasicAction;
class TImageList;
class TListeMenuContextuelItem;
class TMenuContextuel;
class TMenuItem;

enum class TypeGenreMenuContextuel : Byte { GMC_Editer, GMC_Extraire };

struct TypeInfosListeAction {
  TypeGenreMenuContextuel FGenreMenuContextuel = TypeGenreMenuContextuel::GMC_Editer;
  Integer FIndiceDepart = 0;
  Integer FNombreItems = 0;
};

// By action list (or copied menu), in the order of their keys.
using TDicoInfosListeAction = std::multimap<const TObject*, TypeInfosListeAction>;

struct IGestionMenuContextuelListe : virtual IInterface {
  QL_INTERFACE(IGestionMenuContextuelListe, "{6515AD32-5AD2-4972-BC75-8FDCC828C285}")
  // Adds to the context menu the shared commands of the listed groups.
  virtual void AjouterGroupes(const std::vector<Integer>& AGroupes, TMenuContextuel* AMenuContextuel) = 0;
  virtual void AjouterActionsEditer(const String& ATitre, TActionList* AListeActions) = 0;
  virtual void AjouterActionsExtraire(const String& ATitre, TActionList* AListeActions) = 0;
  virtual void RetirerActions() = 0;
  virtual void SetCibles(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) = 0;
  virtual void CopierCibles() = 0;
  virtual void ReinitialiserCibles() = 0;
  virtual void TransfererActions(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) = 0;
  virtual void CopierMenus(TMenuItem* AMenuEditerCopie, TMenuItem* AMenuExtraireCopie,
                           TMenuItem* AMenuEditerListe, TMenuItem* AMenuExtraireListe) = 0;
};

class TGestionnaireMenuContextuelListe : public TObjetInterfacable, public virtual IGestionMenuContextuelListe {
  QL_CLASS(TGestionnaireMenuContextuelListe, TObjetInterfacable)

 public:
  TGestionnaireMenuContextuelListe();
  ~TGestionnaireMenuContextuelListe() override;

  void AjouterGroupes(const std::vector<Integer>& AGroupes, TMenuContextuel* AMenuContextuel) override;
  void AjouterActionsEditer(const String& ATitre, TActionList* AListeActions) override;
  void AjouterActionsExtraire(const String& ATitre, TActionList* AListeActions) override;
  void RetirerActions() override;
  void SetCibles(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) override;
  void CopierCibles() override;
  void ReinitialiserCibles() override;
  void TransfererActions(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) override;
  void CopierMenus(TMenuItem* AMenuEditerCopie, TMenuItem* AMenuExtraireCopie, TMenuItem* AMenuEditerListe,
                   TMenuItem* AMenuExtraireListe) override;

  const TDicoInfosListeAction& InsertionsListes() const { return FInsertionsListes; }
  const TDicoInfosListeAction& MenusCopies() const { return FMenusCopies; }
  // The shared commands once built (nil before the menus form exists).
  const TListeMenuContextuelItem* ItemsPartages() const { return FItemsPartages.get(); }

 private:
  void AjouterActions(TypeGenreMenuContextuel AGenre, const String& ATitre, TActionList* AListeActions);
  bool CiblesParDefaut() const { return FCibleEditer == FMenuEditer && FCibleExtraire == FMenuExtraire; }
  // Removes the ranges recorded in ADico from the default menus and empties it.
  void Retirer(TDicoInfosListeAction& ADico, bool ADecalerInsertions);

  std::unique_ptr<TListeMenuContextuelItem> FItemsPartages;
  // The items through which the shared entries run the menus form's commands.
  std::vector<Possede<TMenuItem>> FItemsCommandes;
  TDicoInfosListeAction FInsertionsListes;
  TDicoInfosListeAction FMenusCopies;
  TMenuItem* FCibleEditer = nullptr;
  TMenuItem* FCibleExtraire = nullptr;
  TMenuItem* FMenuEditer = nullptr;
  TMenuItem* FMenuExtraire = nullptr;
};

namespace VerGestionMenuContextuelListe {

// What the main window's menus form gives: its edit and extraction menus, the shared commands and
// the main menu's pictures (not owned).
struct TMenusFiche {
  TMenuItem* Editer1 = nullptr;
  TMenuItem* MenuExtraction = nullptr;
  TBasicAction* CmdAffecterExamenScolaire = nullptr;
  TBasicAction* CmdSupprimerSelection = nullptr;
  TBasicAction* CmdToutSelectionner = nullptr;
  TBasicAction* CmdToutExtraire = nullptr;
  TBasicAction* CmdExtraireSelection = nullptr;
  TBasicAction* CmdEnleverSelection = nullptr;
  TImageList* Images = nullptr;
};
// The menus form's accessor, installed by the layer that makes that form: nil while the form does
// not exist (the default).
void DefinirFicheMenus(std::function<const TMenusFiche*()> AFicheMenus);

// Appends under AMenu one item per action of the list, each following its action (a "/"-separated
// category gives nested sub-menus), preceded by a separator when asked; answers how many items
// AMenu gained.
Integer ConstruireMenu(TActionList* AListeActions, TMenuItem* AMenu, bool AAvecSeparateurs);

// Copies ANombre items of the source from APosition into the destination (new skinned items
// with the same caption, action, click handler and picture, their sub-items copied too; an item
// with an action brings it up to date); answers how many it copied.
Integer CopierItems(TMenuItem* ASource, Integer APosition, Integer ANombre, TMenuItem* ADestination);
// Deletes and frees the items from APosition up to APosition + ANombre (or the menu's end),
// last first; nothing for a position outside the menu or a count below 1.
void SupprimerItems(TMenuItem* AMenu, Integer APosition, Integer ANombre);

}  // namespace VerGestionMenuContextuelListe

}  // namespace ql
