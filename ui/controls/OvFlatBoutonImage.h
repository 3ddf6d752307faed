// A windowless button drawn from one horizontal strip of six images (normal, disabled,
// pressed, down, hot, down and hot); a toggle in a radio group of buttons when GroupIndex is
// set; a caption over the picture and a hint that follows the down state.
#pragma once

#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

class TOvFlatBoutonImage : public TGraphicControl {
  QL_CLASS(TOvFlatBoutonImage, TGraphicControl)

 public:
  explicit TOvFlatBoutonImage(TComposant* AOwner);
  ~TOvFlatBoutonImage() override;

  // A new strip (nil removes the picture): the button takes its height and a sixth of its width.
  void SetImage(const TGraphic* AGraphic);
  void SetImageParNom(const String& ANom);
  void SetImageBitmapParNom(const String& ANom);
  void RechargerImage();
  bool GetEnfonce() const { return FEnfonce; }
  void SetEnfonce(bool AValeur);

  Integer GroupIndex = 0;
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor AValeur);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& AValeur);
  bool Fige = false;
  String HintEnfonce;
  String HintNonEnfonce;
  TRect RectangleTexte;
  std::function<void(TObject*)> OnMouseEnter;
  std::function<void(TObject*)> OnMouseLeave;
  std::function<void(TObject*, TMouseButton, Integer, Integer)> OnBoutonEnfonce;

  // The image of the current state (0 normal, 1 disabled, 2 pressed, 3 down, 4 hot, 5 down and hot).
  Integer IndiceEtat() const;
  static Integer IndiceEtat(bool ADesactive, bool AEnfonce, bool APresse, bool ASurvole);
  // The current state's image with its caption (built when missing).
  const TBitmap* ImageEtat();

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseUp(TMouseButton AButton, Integer X, Integer Y) override;
  void Click() override;
  void EnabledChanged() override;

 private:
  void Reconstruire();
  void NotifierGroupe();
  void RecevoirNotification(TOvFlatBoutonImage* AEmetteur);
  Possede<TBitmap> FSource;
  Possede<TBitmap> FImageEtat;
  bool FDesactive = false;
  bool FPresse = false;
  bool FEnfonce = false;
  bool FSurvole = false;
  bool FAllowAllUp = false;
  TColor FTransparentColor = 0xFF00FF;
  bool FCapture = false;
  String FCaption;
  bool FTransparent = true;
};

}  // namespace ql
