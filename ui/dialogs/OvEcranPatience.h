// The older wait screen: a message, a percentage bar driven by a count, a trace memo the
// processing appends lines to, and an end state in which the screen waits with "&Fermer" until
// the user closes it.
#pragma once

#include <memory>
#include <vector>

#include "ui/dialogs/OvMerePatience.h"
#include "ui/dialogs/OvSkinFormArrondie.h"

class QLabel;

namespace ql {

class TOvbsSkinButton;
class TOvbsSkinGauge;
class TOvbsSkinScrollBar;
class TOvSkinMemo;
class TOvbsSkinData;

namespace OvEcranPatience {
// The client size from the visible parts and the message's width.
TSize TailleClient(bool ALigneBouton, bool AJauge, bool ATrace, Integer ALargeurTexte, Integer ABordurePere);
// The percentage of a position (clamped to [0, maximum]); -1 while the maximum is 0.
Integer Pourcentage(Integer APosition, Integer AMaximum);
}  // namespace OvEcranPatience

class TFichePatience : public TOvSkinFormArrondie {
  QL_CLASS(TFichePatience, TOvSkinFormArrondie)

 public:
  explicit TFichePatience(TComposant* AOwner);
  ~TFichePatience() override;

  void SetPosition(Integer APosition);
  void SetPourcentage(Integer APourcentage);
  void AjouterTrace(StringView ATexte);
  void SetTexte(StringView ATexte);
  // The end: "&Fermer", the end line in the trace, then waits until the user closes the screen
  // (or the application quits).
  void Terminer();
  bool Ferme() const { return FFerme; }

  Integer Position = 0;
  Integer Maximum = 100;

  // The parts.
  TControle* PanelPere = nullptr;
  QLabel* PanelTexte = nullptr;
  TControle* PanelBouton = nullptr;
  TOvbsSkinButton* BtnInterrompre = nullptr;
  TControle* PanelGauge = nullptr;
  QLabel* PanelPourcent = nullptr;
  TOvbsSkinGauge* ProgressBar = nullptr;
  TControle* PanelTrace = nullptr;
  TOvSkinMemo* Memo1 = nullptr;
  TOvbsSkinScrollBar* BarreTrace = nullptr;

  // Sets the size from the visible parts.
  void Dimensionner();

 protected:
  void InitialiserForme() override;

 private:
  friend TFichePatience* CreerFichePatience(TOvbsSkinData*, StringView, StringView, bool, bool, bool, bool);
  friend struct TFiltreEcranPatience;
  void TraiterMessages();
  bool FFerme = false;
  bool FBoutonFerme = false;
  bool FPremiereLigne = false;
  TFenetresDesactivees FDesactivees;
  std::unique_ptr<struct TFiltreEcranPatience> FFiltre;
};

// Creates the screen (owner none: the caller frees it), nil when it cannot be made. The caller
// shows it.
TFichePatience* CreerFichePatience(TOvbsSkinData* ASkinData, StringView ACaption, StringView AMessage,
                                   bool AAfficherJauge, bool AInterruptible, bool AAfficherTrace,
                                   bool ANouvellesLignesEnPremier);

}  // namespace ql
