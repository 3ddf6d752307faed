// The colour set of the program's controls, and the loading, centring and lettering of the
// program's pictures.
#pragma once

#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TCanvas;
class TGraphic;

// Seven colours from the lightest to the darkest and a name. A set whose seven colours are all
// 0 stands for no colour set.
struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  String Nom;
  bool operator==(const TJeuxCouleurs&) const = default;
  bool EstVide() const {
    return CouleurLight == 0 && CouleurLegere == 0 && CouleurClaire == 0 && CouleurMoyen1 == 0 &&
           CouleurMoyen2 == 0 && CouleurFoncee == 0 && CouleurSombre == 0;
  }
};

// A new picture of the class (a TGraphic descendant) from the resource module: a bitmap from
// "ANom.bmp" (else "ANom.png"), an icon from "ANom.ico" (else "ANom.png"), a PNG picture from
// "ANom.png", a JPEG picture from "ANom.jpg". Never raises for a missing or unreadable
// resource: the picture is then the 2 x 2 placeholder. Another class gives an empty picture;
// a class that is no picture gives nil. The caller owns the picture.
TGraphic* ChargerImageRessource(TClass AClassGraphic, StringView ANom);
// Draws the picture centred in the rectangle (from its top-left corner when larger).
void DessinerImageCentree(const TGraphic& AGraphic, TCanvas& ACanvas, const TRect& ARect);
// Writes a text in the centre of the picture.
void EcrireTexteSurImage(TGraphic& AGraphic, StringView ATexte, StringView AFontName, TFontStyles AFontStyle,
                         TColor AFontColor, Integer AFontSize);

// A picture treatment: makes a new picture, owned by the caller.
class TTraitementImage : public TObject {
  QL_CLASS(TTraitementImage, TObject)

 public:
  // The base has no treatment: EAbstractError.
  virtual TGraphic* Traitement();
};

// The named resource picture with a short text written in its centre.
class TTraitementImageEcriture : public TTraitementImage {
  QL_CLASS(TTraitementImageEcriture, TTraitementImage)

 public:
  TTraitementImageEcriture(TClass AClassGraphic, const String& ANomRessource, const String& ATexte,
                           const String& AFontName, Cardinal AFontSize, TColor AFontColor, TFontStyles AFontStyle);
  TGraphic* Traitement() override;

 private:
  TClass FClassGraphic;
  String FTexte;
  String FNomRessource;
  String FFontName;
  Cardinal FFontSize;
  TColor FFontColor;
  TFontStyles FFontStyle;
};

}  // namespace ql
