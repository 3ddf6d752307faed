// The endlessly moving gauge of the wait windows: NbImage pictures (or rounded squares) sliding
// from left to right inside a framed rounded box. Qt paints only from the user-interface thread,
// so the animation runs there: a 10 ms timer while the loop turns, and each progress call of a
// busy operation (Animer) catches up with the time passed and repaints at once.
#pragma once

#include <memory>

#include "ui/controls/OvArrondi.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TBitmap;

namespace OvGaugeInfinie {
// The first position: the images wholly left of the box.
inline Integer PositionDepart(Integer ANbImage, Integer ACote) { return 2 - ANbImage * (ACote + 2); }
// One step: one pixel right; past the box's right edge the images enter again from the left.
Integer PositionSuivante(Integer APosition, Integer ALargeurJauge, Integer ANbImage, Integer ACote);
// The strip's width for the picture's width.
inline Integer LargeurBande(Integer ANbImage, Integer ALargeurImage) {
  return ANbImage * (ALargeurImage + 2) - 2;
}
}  // namespace OvGaugeInfinie

class TOvGaugeInfinie : public TCustomControl, public TArrondissableParObjet {
  QL_CLASS(TOvGaugeInfinie, TCustomControl)

 public:
  explicit TOvGaugeInfinie(TComposant* AOwner);
  ~TOvGaugeInfinie() override;

  bool StartAuto() const { return FStartAuto; }
  void SetStartAuto(bool AValeur);
  TColor CouleurFond = clWhite;
  Integer NbImage() const { return FNbImage; }
  void SetNbImage(Integer AValeur);
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AValeur);
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor AValeur);
  TColor CouleurTransparente = TColor(0xFF00FF);
  // The moving picture (a copy is kept; nil or empty: rounded squares).
  void SetPicture(const TBitmap* AImage);
  const TBitmap* Picture() const { return FPicture.get(); }
  const TBitmap* Bande() const { return FBande.get(); }

  void Demarrer();
  void Arreter();
  bool EnMarche() const { return FEnMarche; }
  Integer Position() const { return FPosition; }
  Integer Cote() const { return FCote; }
  // One step of the animation (the timer's).
  void Pas();
  // Catches up with the time passed since the last step and repaints now.
  void Animer();

 protected:
  void Paint() override;
  void ShowingChanged() override;

 private:
  void ReconstruireBande();
  void Recolorer(TColor ADepuis);
  struct TAnimation;
  std::unique_ptr<TAnimation> FAnimation;
  Possede<TBitmap> FPicture;
  Possede<TBitmap> FBande;
  bool FStartAuto = true;
  Integer FNbImage = 3;
  bool FChangeCouleurPicture = false;
  TColor FCouleur = TColor(0x0000FF);
  bool FEnMarche = false;
  Integer FPosition = 2;
  Integer FCote = 0;
  bool FDansPeinture = false;
};

}  // namespace ql
