// The wait window's behaviour: driven through IProgression by an operation that keeps the
// user-interface thread, it disables the application's other windows while shown and gives them
// back when hidden, and frees itself with its last reference.
#pragma once

#include <memory>
#include <vector>

#include "ui/dialogs/OvPatience.h"
#include "ui/vcl/Controles.h"

class QLabel;
class QWidget;

namespace ql {

class TOvbsSkinGauge;
class TOvGaugeInfinie;
class TOvbsSkinButton;

// The windows a wait window disables while it is shown, given back exactly when it hides (those
// that still exist).
class TFenetresDesactivees {
 public:
  TFenetresDesactivees();
  ~TFenetresDesactivees();
  // Every visible and enabled top-level window but ASauf.
  void Desactiver(const QWidget* ASauf);
  void Reactiver();
  std::size_t Nombre() const;

 private:
  struct TListe;
  std::unique_ptr<TListe> FListe;
};

class TOvMerePatience : public TFiche, public IProgression {
  QL_CLASS(TOvMerePatience, TFiche)

 public:
  // Its own count: the window goes with the last IProgression reference (built with Construire,
  // held through IPtr<IProgression>).
  Integer _AddRef() override { return ++FReferences; }
  Integer _Release() override;

  // IProgression
  bool Interrompu() override { return FInterrompu; }
  void SetTexte(StringView ATexte) override;
  void SetTexteInfoProgression(StringView ATexte) override;
  void SetValeur(Cardinal AValeur) override;
  void SetValeurMin(Cardinal AValeur) override;
  void SetValeurMax(Cardinal AValeur) override;
  void Avancer(Cardinal AValeur) override;
  void SetOptions(TOvPatienceOptions AOptions) override;
  TOvPatienceOptions GetOptions() override { return FOptions; }
  void Afficher() override;
  void Masquer() override;

  String Caption() const;
  void SetCaption(StringView ATexte) { SetTexte(ATexte); }
  String TexteInfoProgression() const;
  Cardinal Valeur() const { return FCompteur.Valeur; }
  Cardinal ValeurMin() const { return FCompteur.Min; }
  Cardinal ValeurMax() const { return FCompteur.Max; }
  // The form's published "Color", "BorderWidth", "BorderIcons" and "BorderStyle" read
  // "Inutilisé" and ignore writes.
  String LireProprietePubliee(StringView ANom) const;
  void EcrirePropietePubliee(StringView, StringView) {}
  // The windows this one disabled while shown.
  std::size_t NombreFenetresDesactivees() const { return FDesactivees.Nombre(); }

  // The parts (nil until made).
  QLabel* LabelCaption() const { return FLabelCaption; }
  QLabel* LabelInfo() const { return FLabelInfo; }
  QLabel* LabelPatienter() const { return FLabelPatienter; }
  TOvbsSkinGauge* BarreProgression() const { return FBarre; }
  TOvGaugeInfinie* Jauge() const { return FJauge; }
  TOvbsSkinButton* BoutonInterruption() const { return FBouton; }
  QLabel* Logo() const { return FLogo; }

  // The clock of the refresh delay (milliseconds), replaceable in tests.
  using THorloge = std::function<Cardinal()>;
  static THorloge DefinirHorloge(THorloge AHorloge);

 protected:
  TOvMerePatience(TComposant* AOwner, StringView ATexte, TOvPatienceOptions AOptions);
  ~TOvMerePatience() override;
  void AfterConstruction() override;
  virtual void CreerBarreProgression(TOvPatienceOptions AOptions) = 0;
  virtual void CreerJauge() = 0;
  virtual void CreerBoutonInterruption() = 0;
  virtual void InitialiserApparence() = 0;
  virtual void Initialiser(StringView ATexte, TOvPatienceOptions AOptions);
  virtual void AppliquerOptions();
  virtual void ActualiserProgression();
  virtual void Disposer() = 0;
  // The client size from the parts, then the layout.
  void Dimensionner();
  virtual void Peindre() {}
  void Interrompre() { FInterrompu = true; }
  OvPatience::TCompteur& Compteur() { return FCompteur; }
  const String& TexteInitial() const { return FTexteInitial; }
  TOvPatienceOptions OptionsInitiales() const { return FOptionsInitiales; }

  QLabel* FLabelCaption = nullptr;
  QLabel* FLabelInfo = nullptr;
  QLabel* FLabelPatienter = nullptr;
  QLabel* FLogo = nullptr;
  TOvbsSkinGauge* FBarre = nullptr;  // owned by the window
  TOvGaugeInfinie* FJauge = nullptr;  // owned by the window
  TOvbsSkinButton* FBouton = nullptr;  // owned by the window
  TOvPatienceOptions FOptions;

 private:
  friend struct TFiltrePatience;
  void Rafraichir(bool AImmediat);
  void AnimerJauge();
  Integer FReferences = 0;
  bool FInterrompu = false;
  OvPatience::TCompteur FCompteur;
  Cardinal FDernierRafraichissement = 0;
  TFenetresDesactivees FDesactivees;
  std::unique_ptr<struct TFiltrePatience> FFiltre;
  String FTexteInitial;
  TOvPatienceOptions FOptionsInitiales;
};

}  // namespace ql
