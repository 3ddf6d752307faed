// Drawing helpers of the printed documents and of the screens that draw like them: lines, frames,
// fills, hatching, fitted and cut texts, multi-line and turned texts, pictures, a colour palette;
// and the converter between inches, centimetres, tenths of millimetres, points and the pixels of
// the output device and of the screen.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Geometrie.h"

class QPaintDevice;

namespace ql {

class TBitmap;
class TGraphic;
class TypeListeString;

using TypePica = Integer;
using TypeMillimetres = Extended;
enum class TypeUniteImp : Byte { impCentimetre, impPixel, impInch };
enum class TypeUniteConversion : Byte { MillimetreEnPixel, PixelEnMillimetre };
enum class TypeAxeImp : Byte { impAbscisse, impOrdonnee };
enum class TypeTraitCellule : Byte { impTraitHaut, impTraitBas, impTraitGauche, impTraitDroite, impTraitCadre };
using TypeTraitsCellule = SetOf<TypeTraitCellule, 0, 7>;

class TConvertisseurUnitesImp : public TObject {
  QL_CLASS(TConvertisseurUnitesImp, TObject)

 public:
  // The device's resolution from the device; without one, from the default printer; without a
  // printer, the screen's.
  explicit TConvertisseurUnitesImp(QPaintDevice* AHandleSortie);
  // Given resolutions (simulated output, tests).
  TConvertisseurUnitesImp(TSize APixelsPerInchPrinter, TSize APixelsPerInchScreen);
  ~TConvertisseurUnitesImp() override;

  static Integer PixelsPerInchScreen();
  static Integer PixelsPerInchSimule() { return 600; }
  // The default printer's resolution, or nothing without a printer; replaceable in tests.
  using TResolutionImprimante = std::function<std::optional<TSize>()>;
  static TResolutionImprimante DefinirResolutionImprimante(TResolutionImprimante AProcedure);

  Integer InchesEnPixelsX(Extended AInches) const;
  Integer InchesEnPixelsY(Extended AInches) const;
  Integer CentimetresEnPixelsX(Extended ACentimetres) const;
  Integer CentimetresEnPixelsY(Extended ACentimetres) const;
  Integer PicasEnPixelsY(TypePica APoints) const;
  Extended PixelsYEnPicas(Integer APixels) const;
  // Tenths of a millimetre.
  Extended PixelsEnMillimetresX(Integer APixels) const;
  Extended PixelsEnMillimetresY(Integer APixels) const;
  Integer MillimetresEnPixelsEcranX(TypeMillimetres AMillimetres) const;
  Integer MillimetresEnPixelsEcranY(TypeMillimetres AMillimetres) const;
  // Millimetres.
  Extended PixelsEcranXEnMillimetres(Integer APixels) const;
  Extended PixelsEcranYEnMillimetres(Integer APixels) const;
  Integer PixelsEnPixelsEcranX(Integer APixels) const;
  Integer PixelsEnPixelsEcranY(Integer APixels) const;
  Integer PixelsEcranEnPixelsX(Integer APixels) const;
  Integer PixelsEcranEnPixelsY(Integer APixels) const;

  TSize FPixelsPerInchPrinter;
  TSize FPixelsPerInchScreen;
};

namespace DessinImp {
// The print engine's converter for the device being drawn on (nil outside a print).
TConvertisseurUnitesImp* ConvertisseurUnitesCourant();
void DefinirConvertisseurUnitesCourant(TConvertisseurUnitesImp* AConvertisseur);
// Round with halves to even.
Integer Arrondi(Extended AValeur);
}  // namespace DessinImp

class TDessinImp {
 public:
  TDessinImp() = delete;

  static bool AdapterResolutionFont(Integer APixelsPerInch, TFont& AFont);
  static void EncadrerRect(TCanvas& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits);
  static void PeindreRect(TCanvas& ACanvas, const TRect& ARect, TColor AColor);
  static void PeindreRect(TCanvas& ACanvas, const TRect& ARect, Integer AEpaisseurBord, TColor AColor);
  static void TracerTrait(TCanvas& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2);
  static void TracerTraitDeCouleur(TCanvas& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2,
                                   TColor ACouleurTrait, TPenStyle AStyleTrait);
  static void DessinerEllipseSurCanvas(TCanvas& ACanvas, Integer Xc, Integer Yc, Integer a, Integer b,
                                       TPenStyle AStylePen, TColor AColorPen, TColor AColorBrush);
  static void DessinerCercleSurCanvas(TCanvas& ACanvas, Integer Xc, Integer Yc, Integer r, TPenStyle AStylePen,
                                      TColor AColorPen, TColor AColorBrush);
  static void TracerHachureRect(TCanvas& ACanvas, const TRect& ARect, Integer AEspacement, TColor ACouleur,
                                Integer AEpaisseurPen, Integer APosXDepart);
  static TColor CouleurTexteSurFond(TColor ACouleurFond);
  static TFont CreerPoliceInclinee(const TFont& AModele, Integer AAngle);

  static void EcrireTexte(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, TAlignment AAlignHoriz,
                          TAlignment AAlignVert, bool ACouperSiDepasse, StringView ATexteCoupure);
  static void EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Integer ATailleMin,
                                TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                StringView ATexteCoupure);
  static void EcrireTexteVertical(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, TAlignment AAlignHoriz,
                                  TAlignment AAlignVert, bool ACouperTexte, StringView ATexteCoupure);
  static void EcrireTexteVerticalAjuste(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Integer ATailleMin,
                                        TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                        StringView ATexteCoupure);
  static void EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect, StringView ATexteDroite,
                                                StringView ATexteGauche, Integer ATailleMin, TAlignment AAlignVert);
  static bool EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, TAlignment AAlignHoriz,
                                    TAlignment AAlignVert, Integer AMargeVertical, StringView ASeparateur,
                                    StringView ATexteCoupure);
  static void EcrireTexteIncline(TCanvas& ACanvas, const TRect& ARect, Extended AAngle, StringView ATexte);
  static void EcrireTexteAvecAngle(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Extended AAngle,
                                   TAlignment AAlignHoriz);

  static Integer CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect, StringView ATexte);
  static Integer CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                      bool AEstTexteVertical);
  static Integer CalculerTaillePoliceAvecAngle(TCanvas& ACanvas, const TRect& ARect, Extended AAngle,
                                               StringView ATexte);
  static Integer CalculerTaillePoliceMultiLigne(TCanvas& ACanvas, Integer ALargeur, const std::vector<String>& AStrs);

  // False for a nil list, when a word had to be cut or a piece became empty.
  static bool DecomposerTexte(TCanvas& ACanvas, StringView AChaineADecouper, std::vector<String>* ATableauChaine,
                              StringView ASeparateur, Integer ALargeurMax);
  static bool DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, StringView AChaineADecouper,
                                               std::vector<String>* ATableauChaine, StringView ASeparateur,
                                               Integer ALargeurMax);
  static bool DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, StringView AChaineADecouper,
                                               TypeListeString& ATableauChaine, StringView ASeparateur,
                                               Integer ALargeurMax);

  static void EncadrerParallelogramme(TCanvas& ACanvas, const TRect& ARect, Extended AAngle, Extended ACoeffHauteur,
                                      TColor AColor);
  static void FixerPolice(TFont& APolice, StringView ANomPolice, TypePica AHauteur);
  static TRect ReductionCarre(const TRect& ARect, Extended ARapportCarreRect);
  static TRect ReduireRect(const TRect& ARect, Extended ATauxReduction);
  static void DessinerImage(TCanvas& ACanvas, const TRect& ARect, const TBitmap& ABmp);
  static void DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect, const TGraphic* AImage, bool ANiveauDeGris,
                                     TColor AColorFondImage);
  static TRect GetRectangleLimiteImage(TCanvas& ACanvas, const TRect& ARect, const TGraphic* AImage);
  static TColor GetCouleurPalette(Integer AIndicePalette);

  // A text cut to a width: its last character removed and the marker appended until it fits.
  static String CouperTexte(TCanvas& ACanvas, StringView ATexte, Integer ALargeur, StringView ATexteCoupure);
};

}  // namespace ql
