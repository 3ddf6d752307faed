// Where the lists' commands go in the edit and extraction menus of the main menu bar while a
// list is active: inserted, moved, copied and taken away again, with the bookkeeping of each
// insertion; and the shared commands lists give their right-click menus.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TMenuItem;

enum class TypeGenreMenuContextuel : Byte { GMC_Editer, GMC_Extraire };

struct TypeInfosListeAction {
  TypeGenreMenuContextuel FGenreMenuContextuel = TypeGenreMenuContextuel::GMC_Editer;
  Integer FIndiceDepart = 0;
  Integer FNombreItems = 0;
};

// By action list (or copied menu), in the order of their keys.
using TDicoInfosListeAction = std::multimap<const TObject*, TypeInfosListeAction>;

// A shared command with its rank in its group.
struct TMenuContextuelItemPartage {
  String Commande;
  Integer Rang = 0;
  Integer Groupe = 0;
};

struct IGestionMenuContextuelListe : virtual IInterface {
  QL_INTERFACE(IGestionMenuContextuelListe, "{6515AD32-5AD2-4972-BC75-8FDCC828C285}")
  // Adds to the context menu the shared commands of the listed groups.
  virtual void AjouterGroupes(const std::vector<Integer>& AGroupes, TObject* AMenuContextuel) = 0;
  virtual void AjouterActionsEditer(const String& ATitre, TObject* AListeActions) = 0;
  virtual void AjouterActionsExtraire(const String& ATitre, TObject* AListeActions) = 0;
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

  void AjouterGroupes(const std::vector<Integer>& AGroupes, TObject* AMenuContextuel) override;
  void AjouterActionsEditer(const String& ATitre, TObject* AListeActions) override;
  void AjouterActionsExtraire(const String& ATitre, TObject* AListeActions) override;
  void RetirerActions() override;
  void SetCibles(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) override;
  void CopierCibles() override;
  void ReinitialiserCibles() override;
  void TransfererActions(TMenuItem* AMenuEditer, TMenuItem* AMenuExtraire) override;
  void CopierMenus(TMenuItem* AMenuEditerCopie, TMenuItem* AMenuExtraireCopie, TMenuItem* AMenuEditerListe,
                   TMenuItem* AMenuExtraireListe) override;

  const TDicoInfosListeAction& InsertionsListes() const { return FInsertionsListes; }
  const TDicoInfosListeAction& MenusCopies() const { return FMenusCopies; }
  // The shared commands once built (empty before the menus form exists).
  const std::vector<TMenuContextuelItemPartage>& ItemsPartages() const { return FItemsPartages; }

 private:
  void AjouterActions(TypeGenreMenuContextuel AGenre, const String& ATitre, TObject* AListeActions);
  bool CiblesParDefaut() const { return FCibleEditer == FMenuEditer && FCibleExtraire == FMenuExtraire; }
  // Removes the ranges recorded in ADico from the default menus and empties it.
  void Retirer(TDicoInfosListeAction& ADico, bool ADecalerInsertions);

  std::vector<TMenuContextuelItemPartage> FItemsPartages;
  TDicoInfosListeAction FInsertionsListes;
  TDicoInfosListeAction FMenusCopies;
  TMenuItem* FCibleEditer = nullptr;
  TMenuItem* FCibleExtraire = nullptr;
  TMenuItem* FMenuEditer = nullptr;
  TMenuItem* FMenuExtraire = nullptr;
};

namespace VerGestionMenuContextuelListe {

// The neighbours this manager stands on, installed by their layers (the menus form, the action
// lists' menu builder, the context menus); the defaults find no menus form, build no item and
// add nothing.
struct TVoisins {
  // The menus form's edit and extraction menus; false while that form does not exist.
  std::function<bool(TMenuItem*& AEditer, TMenuItem*& AExtraire)> MenusParDefaut;
  // Appends the actions of the list as items of the menu (with their own separators when asked)
  // and answers how many it appended.
  std::function<Integer(TObject* AListeActions, TMenuItem* AMenu, bool AAvecSeparateurs)> ConstruireMenu;
  // Adds the shared command to the context menu.
  std::function<void(TObject* AMenuContextuel, const TMenuContextuelItemPartage& AItem)> AjouterAuMenuContextuel;
};
void DefinirVoisins(TVoisins AVoisins);

// Copies ANombre items of the source from APosition into the destination (new skinned items
// with the same caption, click handler and picture, their sub-items copied too); answers how
// many it copied.
Integer CopierItems(TMenuItem* ASource, Integer APosition, Integer ANombre, TMenuItem* ADestination);
// Deletes and frees the items from APosition up to APosition + ANombre (or the menu's end),
// last first; nothing for a position outside the menu or a count below 1.
void SupprimerItems(TMenuItem* AMenu, Integer APosition, Integer ANombre);

}  // namespace VerGestionMenuContextuelListe

}  // namespace ql
