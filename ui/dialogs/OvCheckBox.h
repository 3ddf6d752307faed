// The program's own check boxes and radio buttons: what both share (state, change event,
// keyboard and mouse, automatic size, colours) and the check box drawn as an 11 × 11 square with
// a 7 × 7 mark, hatched for the third state, and a caption that may wrap.
#pragma once

#include <functional>
#include <memory>

#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TBitmap;

enum class TCheckBoxState : Byte { cbUnchecked, cbChecked, cbGrayed };

namespace OvCheckBox {
// The state after a click of a check box.
TCheckBoxState EtatSuivant(TCheckBoxState AEtat, bool AAllowGrayed);
// Extra width beside the caption: 11 + 14 for a check box (12 less without caption), 11 + 12
// for a radio button.
Integer LargeurMarque(bool ARadio, bool ACaptionVide);
// The automatic size: ALargeurTexte is the caption's width on one line, AHauteurEnveloppee its
// height wrapped in a width (used with word wrap), AHauteurW the height of "W".
TSize TailleAutomatique(bool ARadio, bool AWordWrap, bool ACaptionVide, Integer ALargeurCourante,
                        Integer AHauteurW, Integer ALargeurTexte,
                        const std::function<Integer(Integer)>& AHauteurEnveloppee);
// The top of the mark: (height of "W" + 6 − 11) div 2.
inline Integer HautMarque(Integer AHauteurW) { return (AHauteurW + 6 - 11) / 2; }
// The focus rectangle (left-to-right) of a control of that size around a text of that height.
TRect RectangleFocus(Integer ALargeur, Integer AHauteur, Integer AHauteurTexte, Integer ALargeurRequise,
                     bool ACheckBoxSansCaption);
}  // namespace OvCheckBox

class TOvCustomCBRB : public TCustomControl {
  QL_CLASS(TOvCustomCBRB, TCustomControl)

 public:
  explicit TOvCustomCBRB(TComposant* AOwner);
  ~TOvCustomCBRB() override;
  void AfterConstruction() override;

  bool Checked() const { return FChecked; }
  void SetChecked(bool AValeur);
  void SetCheckedSansEvenement(bool AValeur);
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState AValeur);
  void SetStateSansEvenement(TCheckBoxState AValeur);
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool AValeur) { FAllowGrayed = AValeur; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValeur);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValeur);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  void SetCaption(StringView ACaption);
  void SetFont(const TFont& APolice);
  // The font follows the parent's (the class library's ParentFont).
  void SetParentFont(bool AValeur);
  bool ParentFont() const { return FParentFont; }
  TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
  // The background colour; it follows the parent's while ParentColor holds.
  TColor Color = clWhite;
  bool ParentColor = true;

  TColor CouleurCoche() const { return FCouleurCoche; }
  void SetCouleurCoche(TColor AValeur);
  TColor CouleurCadre() const { return FCouleurCadre; }
  void SetCouleurCadre(TColor AValeur);
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor AValeur);
  TColor CouleurInactif() const { return FCouleurInactif; }
  void SetCouleurInactif(TColor AValeur);
  TColor CouleurEnfonce() const { return FCouleurEnfonce; }
  void SetCouleurEnfonce(TColor AValeur);
  bool SourisEnfoncee() const { return FSourisEnfoncee; }

  // The class library's click (mouse or program): the click action, then OnClick's own
  // handling is the change event's.
  void Click() override;
  // Recomputes the size when automatic.
  void AjusterTaille();
  // Draws the control into a bitmap of its size (what Paint copies to the window).
  void Dessiner(TBitmap& ABitmap);
  // Draws the mark, the caption and the focus over what the canvas holds.
  void DessinerSur(TCanvas& ACanvas);

  // Entry points of the widget's keyboard and focus.
  void ToucheRelachee(Integer ATouche);
  bool Accelerateur();
  virtual void FocusChange();

 protected:
  virtual bool AfficherFocus() const;
  // The state changed.
  virtual void Changement() = 0;
  // The click action.
  virtual void Basculer() = 0;
  // Space and Enter act.
  virtual bool ClavierActif() const { return true; }
  virtual bool EstRadio() const = 0;
  virtual void DessinerMarque(TCanvas& ACanvas, Integer AHautMarque, bool ADroiteAGauche) = 0;
  // The colour of a disabled caption.
  virtual TColor CouleurTexteInactif(bool ADroiteAGauche) const = 0;
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseUp(TMouseButton AButton, Integer X, Integer Y) override;
  void EnabledChanged() override;
  bool EnCreation() const { return FEnCreation; }
  Integer HauteurW() const;
  // The state and its flag set without repaint or event.
  void FixerEtat(TCheckBoxState AValeur);
  bool FDansPeinture = false;

 private:
  struct TFiltre;
  std::unique_ptr<TFiltre> FFiltre;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FChecked = false;
  bool FAllowGrayed = false;
  TCheckBoxState FState = TCheckBoxState::cbUnchecked;
  TColor FCouleurCoche, FCouleurCadre, FCouleurFond = clWhite, FCouleurInactif, FCouleurEnfonce;
  bool FEnCreation = true;
  bool FTransparent = false;
  bool FSourisEnfoncee = false;
  bool FParentFont = false;
};

class TOvCustomCheckBox : public TOvCustomCBRB {
  QL_CLASS(TOvCustomCheckBox, TOvCustomCBRB)

 public:
  using TOvCustomCBRB::TOvCustomCBRB;

 protected:
  void Changement() override;
  void Basculer() override;
  bool EstRadio() const override { return false; }
  void DessinerMarque(TCanvas& ACanvas, Integer AHautMarque, bool ADroiteAGauche) override;
  TColor CouleurTexteInactif(bool ADroiteAGauche) const override;
  void Paint() override;
  void Resize() override;
};

class TOvCheckBox : public TOvCustomCheckBox {
  QL_CLASS(TOvCheckBox, TOvCustomCheckBox)

 public:
  using TOvCustomCheckBox::TOvCustomCheckBox;
};

}  // namespace ql
