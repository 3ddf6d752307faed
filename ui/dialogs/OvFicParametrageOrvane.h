// The developer options dialog: one or more option sets shown as a list of options with their
// description, type and value; values changed in place, reset to their defaults, saved to or
// removed from the set's file. What the list shows and does is headless (TParametrageOptions).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/stores/OptionsWrapper.h"
#include "ui/dialogs/OvSkinFormArrondie.h"

class QTableWidget;

namespace ql {
class TPopupMenu;
}

namespace ql {

class TOvbsSkinButton;
class TOvbsSkinComboBox;

namespace OvFicParametrageOrvane {
struct TColonne {
  const Char* Nom;
  const Char* Titre;
};
inline constexpr std::array<TColonne, 4> Colonnes{{{u"colProp", u"Identifiant"},
                                                   {u"colDesc", u"Description"},
                                                   {u"colType", u"Type"},
                                                   {u"colVal", u"Valeur"}}};
// The columns' widths, kept for the process (150, 250, 70, 120 at first).
std::array<Integer, 4>& LargeursColonnes();
// The extra width of a list wider than its columns, shared 3, 2, 2, 2.
std::array<Integer, 4> RepartirLargeur(const std::array<Integer, 4>& ALargeurs, Integer ALargeurListe);

// Where the dialog's position is kept between sessions: the application installs its session
// settings (ui/ cannot reach them). Restaurer answers whether a stored position was applied.
struct TMemoirePosition {
  std::function<bool(TFiche*)> Restaurer;
  std::function<void(TFiche*)> Sauver;
};
// Answers the previous one (none at first: no position is kept).
TMemoirePosition DefinirMemoirePosition(TMemoirePosition AMemoire);
// A form's bounds brought onto a monitor (its work area): unchanged when the form's centre lies
// on it, else centred on it, its size kept.
TRect PlacerSurMoniteur(const TRect& AFiche, const TRect& AMoniteur);
// The "Type" column's text: a storage kind's name in the user's words, any other type as given.
String TexteType(StringView ATypeOption);
}  // namespace OvFicParametrageOrvane

// The sets shown and the operations on the selected one; data row n is option n − 1.
class TParametrageOptions {
 public:
  // In immediate mode every change goes to the global record at once and the sets are owned.
  explicit TParametrageOptions(bool AImmediat = false) : FImmediat(AImmediat) {}
  ~TParametrageOptions();
  TParametrageOptions(const TParametrageOptions&) = delete;
  TParametrageOptions& operator=(const TParametrageOptions&) = delete;

  void Ajouter(TOptionsWrapper* AOptions);
  Integer NombreJeux() const { return Integer(FJeux.size()); }
  bool Immediat() const { return FImmediat; }
  // The set chooser is shown only for more than one set.
  bool AfficherChoix() const { return FJeux.size() > 1; }
  std::vector<String> NomsJeux() const;
  Integer Selection() const { return FSelection; }
  // Initialises the set (its trees take the global record's values) and selects it.
  void Selectionner(Integer AIndex);
  TOptionsWrapper* JeuSelectionne() const;
  Integer NombreLignes() const;
  String TexteCellule(Integer AColonne, Integer ALigne) const;
  bool EnGras(Integer ALigne) const;
  // Edits the row's option (a Boolean toggles); true when it changed.
  bool Editer(Integer ALigne, TObject* AParent);
  void ReinitialiserTout();
  void ReinitialiserLignes(const std::vector<Integer>& ALignes);
  // The first row whose option's path is not below the typed text (case ignored), 0 when none.
  Integer LigneTapee(StringView ATexte) const;
  void Sauvegarder();
  void SupprimerSauvegarde();
  // Gives every set the value editor (nil detaches it).
  void DefinirEditeur(IPtr<IOptionSaisiesDiverses> AEditeur);

 private:
  bool FImmediat;
  std::vector<TOptionsWrapper*> FJeux;  // owned in immediate mode
  Integer FSelection = -1;
};

class TOvFicheParametrageOrvane : public TOvSkinFormArrondie, public IOptionSaisiesDiverses {
  QL_CLASS(TOvFicheParametrageOrvane, TOvSkinFormArrondie)

 public:
  TOvFicheParametrageOrvane(TComposant* AOwner, bool AImmediat);
  ~TOvFicheParametrageOrvane() override;

  TParametrageOptions& Parametrage() { return FParametrage; }
  // Fills the chooser and the list (the show event's work).
  void Preparer();
  void Rafraichir();
  // The list's width shared among the columns when they are narrower.
  void ElargirColonnes();
  // A typed character: to the first option not below the text typed so far.
  void Taper(StringView ATexte);
  // "Valeur par défaut": the selected rows back to their defaults.
  void ValeurParDefautSelection();
  // "Exemple": the options' own test set in a second, modal dialog ("Jeux de tests"), its
  // values applied when that dialog ends with OK.
  void Exemple();
  // Shown: a stored position, else the main form's monitor.
  void PlacerFenetre();
  // Closed: the position kept for the next time.
  void MemoriserPosition();
  // The list's context menu.
  TPopupMenu* PopUpListe() const { return FPopUpListe; }
  // The value editor of the sets: the value-entry dialog, centred on the given control (this
  // form by default); Boolean options toggle without it.
  bool SaisirValeur(TProprietes::TypeValeurProp& AValeur, const String& ATitre,
                    const TypeListeString& ANomsValeurs, TObject* AParent) override;

  TOvbsSkinComboBox* ComboOptions = nullptr;
  QTableWidget* ListeParam = nullptr;
  TOvbsSkinButton *BtnFermer = nullptr, *BtnAnnuler = nullptr, *BtnDemo = nullptr, *BtnValeursParDefaut = nullptr,
                  *BtnSave = nullptr, *OvbsSkinButton1 = nullptr;

 protected:
  void InitialiserForme() override;

 private:
  TParametrageOptions FParametrage;
  TPopupMenu* FPopUpListe = nullptr;  // owned by the dialog
  String FFrappe;
  std::unique_ptr<struct TFiltreListeParametrage> FFiltre;
};

// Modal, for one set: its file read, the dialog's modal result returned.
TModalResult AfficherParametrageOptions(TOptionsWrapper* AOptions, bool AAvecExemple);
// Modeless, for several sets: "Fermer" only, every change applied at once; the dialog frees
// itself and the sets when closed.
TOvFicheParametrageOrvane* OuvrirParametrageOptions(const std::vector<TOptionsWrapper*>& AOptions);

}  // namespace ql
