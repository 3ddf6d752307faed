// In-place entry: a borderless field laid over a list cell or a control, a local loop until the
// entry ends, and the value with the key that ended it. One entry at a time in the process.
#pragma once

#include <functional>

#include "ui/controls/OvEditEntier.h"
#include "ui/controls/OvEditHeure.h"
#include "ui/controls/OvEditReel.h"
#include "ui/lists/I_Saisies.h"
#include "ui/vcl/Edits.h"

namespace ql {

class TTymCustomAbstractList;
class TTymStringList;
class TControle;

// The rectangle over which an entry field is laid on a control (mode 0 text, 2 time and integer).
struct IControleFacadeEdition : virtual IInterface {
  QL_INTERFACE(IControleFacadeEdition, "{3C9349B3-F952-4B54-BEEF-060DCAB76095}")
  virtual void RectangleEdition(Integer AMode, TRect& ARect) = 0;
};

// The four key handlers offered to callers.
bool ValiderSurEntree(Word AKey, TShiftState AShift, bool ADebut, TypeToucheDeValidation& ATouche, bool AFin);
bool ValiderSurTabulation(Word AKey, TShiftState AShift, bool ADebut, TypeToucheDeValidation& ATouche, bool AFin);
bool ValiderSurEntreeOuTabulation(Word AKey, TShiftState AShift, bool ADebut, TypeToucheDeValidation& ATouche, bool AFin);
bool ValiderSurNavigation(Word AKey, TShiftState AShift, bool ADebut, TypeToucheDeValidation& ATouche, bool AFin);

// The rules shared by the fields built on an edit: the key handler, Enter, Escape, leaving and
// ending from outside.
template <typename TBase>
class TChampsSaisieEdit : public TBase, public IControleDynamiqueSaisie {
 public:
  explicit TChampsSaisieEdit(TComposant* AOwner, bool ACurseurDonne);
  bool Obligatoire = false;
  ProcedureToucheSaisie ProcedureTouche = nullptr;
  TypeToucheDeValidation ToucheFinale = TypeToucheDeValidation::tvAucune;

  void Terminer(bool AValider) override;
  bool EstVisible() override { return this->Visible(); }
  void KeyDown(Word& AKey, TShiftState AShift) override;
  void KeyPress(Char& AKey) override;
  void DoExit() override;
  bool ToucheSpeciale(Word AKey) const override;
  bool VideInterdit() const { return Obligatoire && this->Text().empty(); }

 private:
  bool FCurseurDonne;  // the one-line field gives the handler the caret's place
};

class TChampsSaisieSimple : public TChampsSaisieEdit<TEditLigne> {
  QL_CLASS(TChampsSaisieSimple, TEditLigne)

 public:
  explicit TChampsSaisieSimple(TComposant* AOwner);
};

class TChampsSaisieHeure : public TChampsSaisieEdit<TOvEditHeure> {
  QL_CLASS(TChampsSaisieHeure, TOvEditHeure)

 public:
  explicit TChampsSaisieHeure(TComposant* AOwner);
};

class TChampsSaisieEntier : public TChampsSaisieEdit<TOvEditEntier> {
  QL_CLASS(TChampsSaisieEntier, TOvEditEntier)

 public:
  explicit TChampsSaisieEntier(TComposant* AOwner);
};

class TChampsSaisieReel : public TChampsSaisieEdit<TOvEditReel> {
  QL_CLASS(TChampsSaisieReel, TOvEditReel)

 public:
  explicit TChampsSaisieReel(TComposant* AOwner);
};

// Several lines of text; Enter validates (unless Shift is down), Shift+Enter starts a new line.
class TChampsSaisieTexte : public TEditLigne, public IControleDynamiqueSaisie {
  QL_CLASS(TChampsSaisieTexte, TEditLigne)

 public:
  explicit TChampsSaisieTexte(TComposant* AOwner);
  bool Obligatoire = false;
  bool ValiderEnSortie = false;
  ProcedureToucheSaisie ProcedureTouche = nullptr;
  TypeToucheDeValidation ToucheFinale = TypeToucheDeValidation::tvAucune;
  bool MajEnfoncee = false;
  bool EntreeValide = true;

  void Terminer(bool AValider) override;
  bool EstVisible() override { return Visible(); }
  void KeyDown(Word& AKey, TShiftState AShift) override;
  void KeyPress(Char& AKey) override;
  void DoExit() override;
  bool ToucheSpeciale(Word AKey) const override;
  bool VideInterdit() const { return Obligatoire && Text().empty(); }
};

namespace Saisies {
// Start-up of the unit (its trace line).
void Initialiser();
// One step of the local loop over the open field: by default the toolkit's events processed
// until one arrives. Tests install a script; a step answering false (nothing more to do) while
// the entry is still open cancels it, so that no entry waits for a person.
using TPasSaisie = std::function<bool(TEditLigne& AChamp)>;
TPasSaisie DefinirPas(TPasSaisie APas);
// HauteurNecessaire of the several-lines field: ALargeurW is the width of "w" in the list's
// font, AHauteurCaractere the font's character height, ALargeurTexte the text's width.
Integer HauteurNecessaire(Integer ALargeurW, Integer AHauteurCaractere, Integer ALargeurTexte, bool ATexteVide,
                          Integer ALargeur, Integer ALongueurMax, const TRect& ACellule, bool AHauteurFixe);
}  // namespace Saisies

bool EditerDansRectangle(TControle* AControle, const TRect& ARect, Integer ALongueurMax, TypeToucheDeValidation& AToucheFinale,
                         bool AVerifierEnSortie, ProcedureToucheSaisie AProcedure, bool AObligatoire, bool ATouSelectionner,
                         String& ATexte);
bool EditerCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, Integer ALongueurMax, bool ATouSelectionner,
                   bool AObligatoire, ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale, String& ATexte);
bool EditerDansControle(TControle* AControle, Integer ALongueurMax, bool ATouSelectionner, bool AObligatoire,
                        ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale, String& ATexte);

bool EditerCelluleMultiLigne(TTymStringList* AListe, Integer ACol, Integer ARow, Integer ALongueurMax, bool AObligatoire,
                             bool AValiderEnSortie, bool AHauteurFixe, ProcedureToucheSaisie AProcedure,
                             TypeToucheDeValidation& AToucheFinale, String& ATexte);

bool EditerHeureDansRectangle(TControle* AControle, const TRect& ARect, Char ASeparateur, bool ATouSelectionner,
                              bool AObligatoire, ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale,
                              TDateTime& AHeure, String& ATexte);
bool EditerHeureCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, Char ASeparateur, bool ATouSelectionner,
                        bool AObligatoire, ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale,
                        TDateTime& AHeure, String& ATexte);
bool EditerHeureDansControle(TControle* AControle, Char ASeparateur, bool ATouSelectionner, bool AObligatoire,
                             ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale, TDateTime& AHeure,
                             String& ATexte);
bool EditerHeureTexteDansRectangle(TControle* AControle, const TRect& ARect, Char ASeparateur, bool ATouSelectionner,
                                   bool AObligatoire, ProcedureToucheSaisie AProcedure,
                                   TypeToucheDeValidation& AToucheFinale, String& ATexte);
bool EditerHeureTexteCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, Char ASeparateur,
                             bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                             TypeToucheDeValidation& AToucheFinale, String& ATexte);

bool EditerEntierOuVideDansRectangle(TControle* AControle, const TRect& ARect, bool AAutoriserNegatif, Integer AMin,
                                     Integer AMax, bool ATouSelectionner, bool AObligatoire,
                                     ProcedureToucheSaisie AProcedure, TypeToucheDeValidation& AToucheFinale,
                                     Integer& AValeur, bool& AVide, bool AAutoriserVide, bool AAfficherTexteSpecial,
                                     const String& AMessageErreur);
bool EditerEntierDansRectangle(TControle* AControle, const TRect& ARect, bool AAutoriserNegatif, Integer AMin, Integer AMax,
                               bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                               TypeToucheDeValidation& AToucheFinale, Integer& AValeur, bool AAfficherTexteSpecial,
                               const String& AMessageErreur);
bool EditerEntierCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, bool AAutoriserNegatif, Integer AMin,
                         Integer AMax, bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                         TypeToucheDeValidation& AToucheFinale, Integer& AValeur, bool AAfficherTexteSpecial,
                         const String& AMessageErreur);
bool EditerEntierDansControle(TControle* AControle, bool AAutoriserNegatif, Integer AMin, Integer AMax,
                              bool ATouSelectionner, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                              TypeToucheDeValidation& AToucheFinale, Integer& AValeur, bool AAfficherTexteSpecial,
                              const String& AMessageErreur);

bool EditerReelDansRectangle(TControle* AControle, const TRect& ARect, bool AAutoriserNegatif, double AMin, double AMax,
                             Integer ANombreDecimales, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                             TypeToucheDeValidation& AToucheFinale, double& AValeur, bool AAfficherTexteSpecial,
                             const String& AMessageErreur);
bool EditerReelCellule(TTymCustomAbstractList* AListe, Integer ACol, Integer ARow, bool AAutoriserNegatif, double AMin,
                       double AMax, Integer ANombreDecimales, bool AObligatoire, ProcedureToucheSaisie AProcedure,
                       TypeToucheDeValidation& AToucheFinale, double& AValeur, bool AAfficherTexteSpecial,
                       const String& AMessageErreur);

}  // namespace ql
