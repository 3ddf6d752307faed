// Section titles: a small bullet picture, the title text and a horizontal line running to the
// right edge (mirrored in right-to-left reading). The placing is a plain function.
#pragma once

#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TGraphic;

namespace OvPuceTitre {
struct TDispositionPuce {
  Integer Hauteur = 0;  // the control's height (changed only with the vertical auto size)
  TRect Puce, Texte, Trait;
  TPoint ImageApres;    // top-left corner of the picture after the text
};
// AHauteurTexte is the height of "W", ALargeurTexte the caption's width; a picture after the
// text of size 0 x 0 stands for none.
TDispositionPuce Disposer(Integer ALargeur, Integer AHauteur, bool AVertAutoSize, bool ADroiteAGauche,
                          Integer ALargeurPuce, Integer AHauteurPuce, Integer AHauteurTexte, Integer ALargeurTexte,
                          Integer ALargeurImageApres, Integer AHauteurImageApres, Integer ALargeurTrait);
}  // namespace OvPuceTitre

class TOvCustomPuceTitre : public TGraphicControl {
  QL_CLASS(TOvCustomPuceTitre, TGraphicControl)

 public:
  explicit TOvCustomPuceTitre(TComposant* AOwner);
  ~TOvCustomPuceTitre() override;

  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  TColor CouleurTrait() const { return FCouleurTrait; }
  void SetCouleurTrait(TColor AValeur);
  Integer LargeurTrait() const { return FLargeurTrait; }
  void SetLargeurTrait(Integer AValeur);
  // A copy of the picture is kept (nil empties it).
  TGraphic* Picture() const { return FPicture.get(); }
  void SetPicture(const TGraphic* AImage);
  // Drawn after the title (not owned).
  TGraphic* ImageApresTexte = nullptr;
  TColor Color = clBtnFace;
  // No background of its own: what lies under the control shows through.
  bool Transparent = false;
  TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
  void SetCaption(StringView ATexte);

  virtual Integer LargeurPuce();
  virtual Integer HauteurPuce();
  virtual TGraphic* GraphiquePuce();
  // The placing for the current size, font and pictures.
  OvPuceTitre::TDispositionPuce Disposition();

  void Paint() override;

 protected:
  Possede<TGraphic> FPicture;

 private:
  bool FVertAutoSize = true;
  TColor FCouleurTrait;
  Integer FLargeurTrait = 1;
};

class TOvPuceTitre : public TOvCustomPuceTitre {
  QL_CLASS(TOvPuceTitre, TOvCustomPuceTitre)

 public:
  using TOvCustomPuceTitre::TOvCustomPuceTitre;
};

}  // namespace ql
