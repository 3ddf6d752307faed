#include "ui/lists/DessinImp.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/core/ListeString.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace DessinImp {

namespace {
TConvertisseurUnitesImp* GConvertisseurCourant = nullptr;

// The default printer's resolution: asking the print system may find none.
std::optional<TSize> ResolutionImprimanteSysteme() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return std::nullopt;
  QPrinter imprimante(info, QPrinter::HighResolution);
  if (imprimante.logicalDpiX() <= 0 || imprimante.logicalDpiY() <= 0) return std::nullopt;
  return TSize{imprimante.logicalDpiX(), imprimante.logicalDpiY()};
}

TConvertisseurUnitesImp::TResolutionImprimante& ProcedureResolutionImprimante() {
  static TConvertisseurUnitesImp::TResolutionImprimante procedure = &ResolutionImprimanteSysteme;
  return procedure;
}

constexpr long double PoucesParCentimetre = 0.39370078740157480316L;

Integer PpiValide(Integer APpi) { return APpi > 0 ? APpi : 96; }

// Spaces and control characters off both ends (the class library's Trim).
String RognerTexte(StringView ATexte) {
  std::size_t debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut] <= u' ') ++debut;
  while (fin > debut && ATexte[fin - 1] <= u' ') --fin;
  return String(ATexte.substr(debut, fin - debut));
}

// Restores the canvas's font, brush and pen as they were.
struct TEtatCanvas {
  explicit TEtatCanvas(TCanvas& ACanvas) : Canvas(ACanvas), Font(ACanvas.Font), Brush(ACanvas.Brush), Pen(ACanvas.Pen) {}
  ~TEtatCanvas() {
    Canvas.Font = Font;
    Canvas.Brush = Brush;
    Canvas.Pen = Pen;
  }
  TEtatCanvas(const TEtatCanvas&) = delete;
  TEtatCanvas& operator=(const TEtatCanvas&) = delete;
  TCanvas& Canvas;
  TFont Font;
  TBrush Brush;
  TPen Pen;
};

Integer HauteurPolice(const TCanvas& ACanvas) { return std::abs(ACanvas.Font.Height()); }
void FixerHauteur(TCanvas& ACanvas, Integer AHauteur) { ACanvas.Font.SetHeight(-std::abs(AHauteur)); }

Integer Largeur(TCanvas& ACanvas, StringView ATexte) { return ACanvas.TextWidth(ATexte); }

// The last separator character before the text's last character, npos when none.
std::size_t DernierSeparateur(StringView ATexte, StringView ASeparateur) {
  if (ATexte.size() < 2 || ASeparateur.empty()) return StringView::npos;
  for (std::size_t i = ATexte.size() - 1; i-- > 0;)
    if (ASeparateur.find(ATexte[i]) != StringView::npos) return i;
  return StringView::npos;
}

String Joindre(const std::vector<String>& AMorceaux) {
  String resultat;
  for (const String& m : AMorceaux) {
    if (m.empty()) continue;
    if (!resultat.empty()) resultat += u' ';
    resultat += m;
  }
  return resultat;
}

std::vector<String> CouperAuxRetours(StringView ATexte) {
  std::vector<String> morceaux;
  std::size_t debut = 0;
  while (true) {
    const std::size_t p = ATexte.find(u"\r\n", debut);
    if (p == StringView::npos) {
      morceaux.emplace_back(ATexte.substr(debut));
      return morceaux;
    }
    morceaux.emplace_back(ATexte.substr(debut, p - debut));
    debut = p + 2;
  }
}
}  // namespace

TConvertisseurUnitesImp* ConvertisseurUnitesCourant() { return GConvertisseurCourant; }
void DefinirConvertisseurUnitesCourant(TConvertisseurUnitesImp* AConvertisseur) { GConvertisseurCourant = AConvertisseur; }

Integer Arrondi(Extended AValeur) { return static_cast<Integer>(std::nearbyint(AValeur)); }

}  // namespace DessinImp

// ---------------------------------------------------------------------------------------------
// TConvertisseurUnitesImp

TConvertisseurUnitesImp::TConvertisseurUnitesImp(QPaintDevice* AHandleSortie) {
  const Integer ecran = PixelsPerInchScreen();
  FPixelsPerInchScreen = {ecran, ecran};
  if (AHandleSortie) {
    FPixelsPerInchPrinter = {DessinImp::PpiValide(AHandleSortie->logicalDpiX()),
                             DessinImp::PpiValide(AHandleSortie->logicalDpiY())};
    return;
  }
  std::optional<TSize> imprimante;
  if (DessinImp::ProcedureResolutionImprimante()) imprimante = DessinImp::ProcedureResolutionImprimante()();
  FPixelsPerInchPrinter = imprimante ? *imprimante : FPixelsPerInchScreen;
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TSize APixelsPerInchPrinter, TSize APixelsPerInchScreen)
    : FPixelsPerInchPrinter{DessinImp::PpiValide(APixelsPerInchPrinter.cx), DessinImp::PpiValide(APixelsPerInchPrinter.cy)},
      FPixelsPerInchScreen{DessinImp::PpiValide(APixelsPerInchScreen.cx), DessinImp::PpiValide(APixelsPerInchScreen.cy)} {}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() {
  FPixelsPerInchPrinter = {};
  FPixelsPerInchScreen = {};
}

Integer TConvertisseurUnitesImp::PixelsPerInchScreen() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen())
    return DessinImp::PpiValide(static_cast<Integer>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch())));
  return 96;
}

TConvertisseurUnitesImp::TResolutionImprimante TConvertisseurUnitesImp::DefinirResolutionImprimante(
    TResolutionImprimante AProcedure) {
  TResolutionImprimante ancienne = std::move(DessinImp::ProcedureResolutionImprimante());
  DessinImp::ProcedureResolutionImprimante() = std::move(AProcedure);
  return ancienne;
}

Integer TConvertisseurUnitesImp::InchesEnPixelsX(Extended AInches) const {
  return DessinImp::Arrondi(AInches * FPixelsPerInchPrinter.cx);
}
Integer TConvertisseurUnitesImp::InchesEnPixelsY(Extended AInches) const {
  return DessinImp::Arrondi(AInches * FPixelsPerInchPrinter.cy);
}
Integer TConvertisseurUnitesImp::CentimetresEnPixelsX(Extended ACentimetres) const {
  return DessinImp::Arrondi(ACentimetres * FPixelsPerInchPrinter.cx * DessinImp::PoucesParCentimetre);
}
Integer TConvertisseurUnitesImp::CentimetresEnPixelsY(Extended ACentimetres) const {
  return DessinImp::Arrondi(ACentimetres * FPixelsPerInchPrinter.cy * DessinImp::PoucesParCentimetre);
}
Integer TConvertisseurUnitesImp::PicasEnPixelsY(TypePica APoints) const {
  return DessinImp::Arrondi(APoints * (1.0L / 72.0L) * FPixelsPerInchPrinter.cy);
}
Extended TConvertisseurUnitesImp::PixelsYEnPicas(Integer APixels) const {
  return APixels / (FPixelsPerInchPrinter.cy / 72.0L);
}
Extended TConvertisseurUnitesImp::PixelsEnMillimetresX(Integer APixels) const {
  return APixels * 254.0L / FPixelsPerInchPrinter.cx;
}
Extended TConvertisseurUnitesImp::PixelsEnMillimetresY(Integer APixels) const {
  return APixels * 254.0L / FPixelsPerInchPrinter.cy;
}
Integer TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(TypeMillimetres AMillimetres) const {
  return DessinImp::Arrondi(AMillimetres * 0.1L * FPixelsPerInchScreen.cx * DessinImp::PoucesParCentimetre);
}
Integer TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(TypeMillimetres AMillimetres) const {
  return DessinImp::Arrondi(AMillimetres * 0.1L * FPixelsPerInchScreen.cy * DessinImp::PoucesParCentimetre);
}
Extended TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(Integer APixels) const {
  return APixels * 10.0L / DessinImp::PoucesParCentimetre / FPixelsPerInchScreen.cx;
}
Extended TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(Integer APixels) const {
  return APixels * 10.0L / DessinImp::PoucesParCentimetre / FPixelsPerInchScreen.cy;
}
Integer TConvertisseurUnitesImp::PixelsEnPixelsEcranX(Integer APixels) const {
  return DessinImp::Arrondi(static_cast<Extended>(APixels) * FPixelsPerInchScreen.cx / FPixelsPerInchPrinter.cx);
}
Integer TConvertisseurUnitesImp::PixelsEnPixelsEcranY(Integer APixels) const {
  return DessinImp::Arrondi(static_cast<Extended>(APixels) * FPixelsPerInchScreen.cy / FPixelsPerInchPrinter.cy);
}
Integer TConvertisseurUnitesImp::PixelsEcranEnPixelsX(Integer APixels) const {
  return static_cast<Integer>(std::floor(static_cast<Extended>(APixels) * FPixelsPerInchPrinter.cx / FPixelsPerInchScreen.cx));
}
Integer TConvertisseurUnitesImp::PixelsEcranEnPixelsY(Integer APixels) const {
  return static_cast<Integer>(std::floor(static_cast<Extended>(APixels) * FPixelsPerInchPrinter.cy / FPixelsPerInchScreen.cy));
}

// ---------------------------------------------------------------------------------------------
// TDessinImp: lines, frames and fills

bool TDessinImp::AdapterResolutionFont(Integer APixelsPerInch, TFont& AFont) {
  if (AFont.PixelsPerInch == APixelsPerInch) return false;
  // The point size is kept: the pixel height follows the new resolution.
  AFont.PixelsPerInch = APixelsPerInch;
  return true;
}

void TDessinImp::EncadrerRect(TCanvas& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits) {
  const TRect& r = ARect;
  if (ATraits.Contains(TypeTraitCellule::impTraitCadre)) {
    ACanvas.MoveTo(r.Left, r.Top);
    ACanvas.LineTo(r.Right, r.Top);
    ACanvas.LineTo(r.Right, r.Bottom);
    ACanvas.LineTo(r.Left, r.Bottom);
    ACanvas.LineTo(r.Left, r.Top);
    return;
  }
  if (ATraits.Contains(TypeTraitCellule::impTraitHaut)) TracerTrait(ACanvas, r.Left, r.Top, r.Right, r.Top);
  if (ATraits.Contains(TypeTraitCellule::impTraitDroite)) TracerTrait(ACanvas, r.Right, r.Top, r.Right, r.Bottom);
  if (ATraits.Contains(TypeTraitCellule::impTraitBas)) TracerTrait(ACanvas, r.Right, r.Bottom, r.Left, r.Bottom);
  if (ATraits.Contains(TypeTraitCellule::impTraitGauche)) TracerTrait(ACanvas, r.Left, r.Bottom, r.Left, r.Top);
}

void TDessinImp::PeindreRect(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
  DessinImp::TEtatCanvas etat(ACanvas);
  ACanvas.Brush.Style = TBrushStyle::bsSolid;
  ACanvas.Brush.Color = AColor;
  ACanvas.FillRect(ARect);
}

void TDessinImp::PeindreRect(TCanvas& ACanvas, const TRect& ARect, Integer AEpaisseurBord, TColor AColor) {
  PeindreRect(ACanvas, Rect(ARect.Left, ARect.Top, ARect.Right + AEpaisseurBord, ARect.Bottom + AEpaisseurBord),
              AColor);
}

void TDessinImp::TracerTrait(TCanvas& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2) {
  ACanvas.MoveTo(X1, Y1);
  ACanvas.LineTo(X2, Y2);
}

void TDessinImp::TracerTraitDeCouleur(TCanvas& ACanvas, Integer X1, Integer Y1, Integer X2, Integer Y2,
                                      TColor ACouleurTrait, TPenStyle AStyleTrait) {
  DessinImp::TEtatCanvas etat(ACanvas);
  ACanvas.Pen.Color = ACouleurTrait;
  ACanvas.Pen.Style = AStyleTrait;
  TracerTrait(ACanvas, X1, Y1, X2, Y2);
}

void TDessinImp::DessinerEllipseSurCanvas(TCanvas& ACanvas, Integer Xc, Integer Yc, Integer a, Integer b,
                                          TPenStyle AStylePen, TColor AColorPen, TColor AColorBrush) {
  DessinImp::TEtatCanvas etat(ACanvas);
  ACanvas.Pen.Style = AStylePen;
  ACanvas.Pen.Color = AColorPen;
  ACanvas.Brush.Style = AColorBrush == clNone ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  ACanvas.Brush.Color = AColorBrush;
  ACanvas.Ellipse(Rect(Xc - a, Yc - b, Xc + a, Yc + b));
}

void TDessinImp::DessinerCercleSurCanvas(TCanvas& ACanvas, Integer Xc, Integer Yc, Integer r, TPenStyle AStylePen,
                                         TColor AColorPen, TColor AColorBrush) {
  DessinerEllipseSurCanvas(ACanvas, Xc, Yc, r, r, AStylePen, AColorPen, AColorBrush);
}

void TDessinImp::TracerHachureRect(TCanvas& ACanvas, const TRect& ARect, Integer AEspacement, TColor ACouleur,
                                   Integer AEpaisseurPen, Integer APosXDepart) {
  QPainter* p = ACanvas.Painter();
  if (!p || ARect.EstVide()) return;
  const Integer largeur = ARect.Width(), hauteur = ARect.Height();
  const Integer epaisseur = std::max<Integer>(1, AEpaisseurPen);
  const bool plein = AEspacement < epaisseur || AEspacement <= 0;
  p->save();
  p->setPen(QPen(PontQt::VersQColor(ACouleur), 0));
  p->setClipRect(PontQt::VersQRect(ARect));
  // Line k leaves the top edge (extended to the right) at Left + k and goes down to the left:
  // the bands continue those of the neighbouring cell on the left.
  for (Integer k = 0; k < largeur + hauteur; ++k) {
    if (!plein) {
      Integer phase = (k - APosXDepart) % AEspacement;
      if (phase < 0) phase += AEspacement;
      if (phase >= epaisseur) continue;
    }
    const Integer x0 = ARect.Left + k;
    const Integer tMin = std::max<Integer>(0, x0 - ARect.Right + 1);
    const Integer tMax = std::min<Integer>(k, hauteur - 1);
    if (tMin > tMax) continue;
    p->drawLine(x0 - tMin, ARect.Top + tMin, x0 - tMax, ARect.Top + tMax);
  }
  p->restore();
}

TColor TDessinImp::CouleurTexteSurFond(TColor ACouleurFond) {
  const TColor c = Couleurs::ColorToRGB(ACouleurFond);
  // Counted in thousandths so that the threshold is exact.
  const long luminance = 299L * Couleurs::GetRValue(c) + 587L * Couleurs::GetGValue(c) + 114L * Couleurs::GetBValue(c);
  return luminance > 100000L ? clBlack : clWhite;
}

TFont TDessinImp::CreerPoliceInclinee(const TFont& AModele, Integer AAngle) {
  TFont police = AModele;
  police.Orientation = AAngle;
  return police;
}

// ---------------------------------------------------------------------------------------------
// Texts

String TDessinImp::CouperTexte(TCanvas& ACanvas, StringView ATexte, Integer ALargeur, StringView ATexteCoupure) {
  String base(ATexte);
  String resultat = base;
  while (!base.empty() && ACanvas.TextWidth(resultat) > ALargeur) {
    base.pop_back();
    resultat = base + String(ATexteCoupure);
  }
  return resultat;
}

void TDessinImp::EcrireTexte(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, TAlignment AAlignHoriz,
                             TAlignment AAlignVert, bool ACouperSiDepasse, StringView ATexteCoupure) {
  const String texte =
      ACouperSiDepasse ? CouperTexte(ACanvas, ATexte, ARect.Width(), ATexteCoupure) : String(ATexte);
  const Integer w = ACanvas.TextWidth(texte), h = ACanvas.TextHeight(texte);
  const bool tourne90 = ACanvas.Font.Orientation == 900;
  Integer y = ARect.Top;
  if (AAlignVert == TAlignment::taRightJustify)
    y = ARect.Bottom - h;
  else if (AAlignVert == TAlignment::taCenter)
    y = tourne90 ? (ARect.Top + ARect.Bottom + w) / 2 : (ARect.Top + ARect.Bottom - h) / 2;
  Integer x = ARect.Left;
  if (AAlignHoriz == TAlignment::taRightJustify) {
    x = ARect.Right - w;
  } else if (AAlignHoriz == TAlignment::taCenter) {
    if (tourne90)
      y = (ARect.Top + ARect.Bottom + h) / 2;
    else
      x = (ARect.Left + ARect.Right - w) / 2;
  }
  const TBrushStyle style = ACanvas.Brush.Style;
  ACanvas.Brush.Style = TBrushStyle::bsClear;
  ACanvas.TextOut(x, y, texte);
  ACanvas.Brush.Style = style;
}

void TDessinImp::EcrireTexteAjuste(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Integer ATailleMin,
                                   TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                   StringView ATexteCoupure) {
  const TFont police = ACanvas.Font;
  if (ATailleMin > 0)
    DessinImp::FixerHauteur(ACanvas, std::max(CalculerTaillePolice(ACanvas, ARect, ATexte), ATailleMin));
  EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  ACanvas.Font = police;
}

void TDessinImp::EcrireTexteVertical(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, TAlignment AAlignHoriz,
                                     TAlignment AAlignVert, bool ACouperTexte, StringView ATexteCoupure) {
  const TFont police = ACanvas.Font;
  const String texte = ACouperTexte ? CouperTexte(ACanvas, ATexte, ARect.Height(), ATexteCoupure) : String(ATexte);
  ACanvas.Font = CreerPoliceInclinee(police, 900);
  const Integer w = ACanvas.TextWidth(texte), h = ACanvas.TextHeight(texte);
  Integer y = ARect.Top + w;
  if (AAlignVert == TAlignment::taRightJustify)
    y = ARect.Bottom;
  else if (AAlignVert == TAlignment::taCenter)
    y = (ARect.Top + ARect.Bottom) / 2 + w / 2;
  Integer x = ARect.Left;
  if (AAlignHoriz == TAlignment::taRightJustify)
    x = ARect.Right - h;
  else if (AAlignHoriz == TAlignment::taCenter)
    x = (ARect.Left + ARect.Right) / 2 - h / 2;
  const TBrushStyle style = ACanvas.Brush.Style;
  ACanvas.Brush.Style = TBrushStyle::bsClear;
  ACanvas.TextOut(x, y, texte);
  ACanvas.Brush.Style = style;
  ACanvas.Font = police;
}

void TDessinImp::EcrireTexteVerticalAjuste(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Integer ATailleMin,
                                           TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                                           StringView ATexteCoupure) {
  const TFont police = ACanvas.Font;
  if (ATailleMin > 0)
    DessinImp::FixerHauteur(ACanvas, std::max(CalculerTaillePolice(ACanvas, ARect, ATexte, true), ATailleMin));
  EcrireTexteVertical(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
  ACanvas.Font = police;
}

void TDessinImp::EcrireTextesDroiteEtGaucheAjustes(TCanvas& ACanvas, const TRect& ARect, StringView ATexteDroite,
                                                   StringView ATexteGauche, Integer ATailleMin, TAlignment AAlignVert) {
  const Integer espace = ACanvas.TextWidth(u" ");
  const Integer besoin = ACanvas.TextWidth(ATexteGauche) + ACanvas.TextWidth(ATexteDroite) + espace;
  const Extended x = ARect.Width() > 0 ? static_cast<Extended>(besoin) / ARect.Width() : besoin > 0 ? 1e9L : 0;
  if (x > 0.999L) {
    // The canvas keeps the smaller font afterwards, as its callers expect.
    const Integer h = std::max(static_cast<Integer>(std::floor(DessinImp::HauteurPolice(ACanvas) / x)),
                               std::abs(ATailleMin));
    DessinImp::FixerHauteur(ACanvas, std::max<Integer>(1, h));
  }
  if (!ATexteGauche.empty()) {
    TRect gauche = ARect;
    gauche.Right = ARect.Right - ACanvas.TextWidth(ATexteDroite) - ACanvas.TextWidth(u" ");
    if (gauche.Right > gauche.Left)
      EcrireTexte(ACanvas, gauche, ATexteGauche, TAlignment::taLeftJustify, AAlignVert, true, u".");
  }
  EcrireTexte(ACanvas, ARect, ATexteDroite, TAlignment::taRightJustify, AAlignVert, true, u".");
}

bool TDessinImp::EcrireTexteMultiligne(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, TAlignment AAlignHoriz,
                                       TAlignment AAlignVert, Integer AMargeVertical, StringView ASeparateur,
                                       StringView ATexteCoupure) {
  const Integer lh = DessinImp::HauteurPolice(ACanvas) + AMargeVertical;
  const Integer n = lh > 0 ? ARect.Height() / lh : 0;
  if (n <= 0 || DessinImp::RognerTexte(ATexte).empty()) return false;
  std::vector<String> lignes;
  const bool sansCoupure = DecomposerTexteAvecRetourChariot(ACanvas, ATexte, &lignes, ASeparateur, ARect.Width());
  if (sansCoupure) {
    if (static_cast<Integer>(lignes.size()) > n) lignes[n - 1] += String(ASeparateur) + lignes[n];
    const Integer m = std::min(static_cast<Integer>(lignes.size()), n);
    TRect r = ARect;
    if (AAlignVert == TAlignment::taCenter) {
      r.Top = ARect.Top + (ARect.Height() - m * lh) / 2;
      r.Bottom = r.Top + m * lh;
    }
    for (Integer i = 0; i < m; ++i) {
      TRect ligne;
      if (AAlignVert == TAlignment::taRightJustify)
        ligne = Rect(r.Left, std::max(r.Top, r.Bottom - (m - i) * lh), r.Right, r.Bottom - (m - i - 1) * lh);
      else
        ligne = Rect(r.Left, r.Top + i * lh, r.Right, std::min(r.Top + (i + 1) * lh, r.Bottom));
      EcrireTexte(ACanvas, ligne, lignes[static_cast<std::size_t>(i)], AAlignHoriz, TAlignment::taCenter, true,
                  ATexteCoupure);
    }
    return true;
  }
  TRect ligne = ARect;
  if (AAlignVert == TAlignment::taLeftJustify)
    ligne.Bottom = ARect.Top + lh;
  else if (AAlignVert == TAlignment::taRightJustify)
    ligne.Top = ARect.Bottom - lh;
  String texte = DessinImp::RognerTexte(ATexte);
  for (Char& c : texte)
    if (c == u'\r' || c == u'\n') c = u' ';
  EcrireTexte(ACanvas, ligne, texte, AAlignHoriz, TAlignment::taCenter, true, ATexteCoupure);
  return false;
}

void TDessinImp::EcrireTexteIncline(TCanvas& ACanvas, const TRect& ARect, Extended AAngle, StringView ATexte) {
  DessinImp::TEtatCanvas etat(ACanvas);
  ACanvas.Font = CreerPoliceInclinee(ACanvas.Font, DessinImp::Arrondi(AAngle * 10));
  ACanvas.Brush.Style = TBrushStyle::bsClear;
  QPainter* p = ACanvas.Painter();
  if (p) {
    p->save();
    p->setClipRect(PontQt::VersQRect(ARect));
  }
  ACanvas.TextOut(ARect.Left, ARect.Bottom - DessinImp::HauteurPolice(ACanvas), ATexte);
  if (p) p->restore();
}

void TDessinImp::EcrireTexteAvecAngle(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Extended AAngle,
                                      TAlignment AAlignHoriz) {
  DessinImp::TEtatCanvas etat(ACanvas);
  ACanvas.Font = CreerPoliceInclinee(ACanvas.Font, static_cast<Integer>(std::ceil(AAngle * 10)));
  ACanvas.Brush.Style = TBrushStyle::bsClear;
  const Integer h = ACanvas.TextHeight(u"T") / 2;
  Integer x = ARect.Left + h;
  if (AAlignHoriz == TAlignment::taRightJustify)
    x = ARect.Right - 3 * h / 2;
  else if (AAlignHoriz == TAlignment::taCenter)
    x = ARect.Left + (ARect.Width() - h) / 2;
  ACanvas.TextOut(x, ARect.Bottom - h, ATexte);
}

Integer TDessinImp::CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect, StringView ATexte) {
  if (ARect.EstVide()) return 0;
  const TFont police = ACanvas.Font;
  Integer h = DessinImp::HauteurPolice(ACanvas);
  if (ARect.Height() < h) {
    h = ARect.Height();
    DessinImp::FixerHauteur(ACanvas, h);
  }
  Integer resultat = h;
  const Integer tw = ACanvas.TextWidth(ATexte);
  if (tw > ARect.Width()) {
    const Integer h2 =
        std::max<Integer>(1, static_cast<Integer>(std::floor(static_cast<double>(ARect.Width()) / tw * h)));
    DessinImp::FixerHauteur(ACanvas, h2);
    resultat = ACanvas.TextWidth(ATexte) <= ARect.Width() ? h2 : std::max<Integer>(1, h2 - 1);
  }
  ACanvas.Font = police;
  return resultat;
}

Integer TDessinImp::CalculerTaillePolice(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                         bool AEstTexteVertical) {
  if (!AEstTexteVertical) return CalculerTaillePolice(ACanvas, ARect, ATexte);
  return CalculerTaillePolice(ACanvas, Bounds(ARect.Left, ARect.Top, ARect.Height(), ARect.Width()), ATexte);
}

Integer TDessinImp::CalculerTaillePoliceAvecAngle(TCanvas& ACanvas, const TRect& ARect, Extended AAngle,
                                                  StringView ATexte) {
  if (ARect.EstVide()) return 0;
  const TFont police = ACanvas.Font;
  const long double angle = AAngle * std::numbers::pi_v<long double> / 180;
  // Each turn lowers the size by one point: the loop ends.
  while (true) {
    DessinImp::FixerHauteur(ACanvas, CalculerTaillePolice(ACanvas, ARect, ATexte));
    const long double w = ACanvas.TextWidth(ATexte), h = ACanvas.TextHeight(ATexte);
    const Integer d = DessinImp::Arrondi(std::sin(std::atan2(h, w) + angle) * std::sqrt(h * h + w * w));
    if (d <= ARect.Height() || ACanvas.Font.Size <= 1 || DessinImp::HauteurPolice(ACanvas) <= 1) break;
    --ACanvas.Font.Size;
  }
  const Integer resultat = -DessinImp::HauteurPolice(ACanvas);
  ACanvas.Font = police;
  return resultat;
}

Integer TDessinImp::CalculerTaillePoliceMultiLigne(TCanvas& ACanvas, Integer ALargeur, const std::vector<String>& AStrs) {
  const Integer h = DessinImp::HauteurPolice(ACanvas);
  if (AStrs.empty()) return h;
  const String* plusLarge = &AStrs.front();
  Integer largeurMax = -1;
  for (const String& s : AStrs) {
    const Integer w = ACanvas.TextWidth(s);
    if (w > largeurMax) {
      largeurMax = w;
      plusLarge = &s;
    }
  }
  return CalculerTaillePolice(ACanvas, Rect(0, 0, ALargeur, h + 1), *plusLarge);
}

bool TDessinImp::DecomposerTexte(TCanvas& ACanvas, StringView AChaineADecouper, std::vector<String>* ATableauChaine,
                                 StringView ASeparateur, Integer ALargeurMax) {
  if (!ATableauChaine) return false;
  String reste = DessinImp::RognerTexte(AChaineADecouper);
  if (reste.empty()) {
    ATableauChaine->emplace_back();
    return true;
  }
  bool resultat = true;
  // Every turn adds one non-empty line taken from the rest, or stops: the loop ends.
  while (!reste.empty()) {
    if (DessinImp::Largeur(ACanvas, reste) <= ALargeurMax) {
      ATableauChaine->push_back(reste);
      break;
    }
    std::vector<String> attente;
    String debut = reste;
    while (DessinImp::Largeur(ACanvas, debut) > ALargeurMax) {
      const std::size_t p = DessinImp::DernierSeparateur(debut, ASeparateur);
      if (p == StringView::npos || p == 0) break;
      attente.insert(attente.begin(), DessinImp::RognerTexte(StringView(debut).substr(p + 1)));
      debut = DessinImp::RognerTexte(StringView(debut).substr(0, p + 1));
    }
    if (DessinImp::Largeur(ACanvas, debut) > ALargeurMax) {
      // One word alone is too wide: cut at its last space, else one character at a time.
      resultat = false;
      String fin;
      while (!debut.empty() && DessinImp::Largeur(ACanvas, debut) > ALargeurMax) {
        const std::size_t s = debut.find_last_of(u' ');
        const std::size_t coupe = (s != String::npos && s > 0) ? s : debut.size() - 1;
        fin = debut.substr(coupe) + fin;
        debut.erase(coupe);
      }
      debut = DessinImp::RognerTexte(debut);
      attente.insert(attente.begin(), DessinImp::RognerTexte(fin));
    }
    if (debut.empty()) return false;
    ATableauChaine->push_back(debut);
    reste = DessinImp::Joindre(attente);
  }
  return resultat;
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, StringView AChaineADecouper,
                                                  std::vector<String>* ATableauChaine, StringView ASeparateur,
                                                  Integer ALargeurMax) {
  if (!ATableauChaine) return false;
  bool resultat = true;
  for (const String& morceau : DessinImp::CouperAuxRetours(DessinImp::RognerTexte(AChaineADecouper)))
    resultat = DecomposerTexte(ACanvas, morceau, ATableauChaine, ASeparateur, ALargeurMax) && resultat;
  return resultat;
}

bool TDessinImp::DecomposerTexteAvecRetourChariot(TCanvas& ACanvas, StringView AChaineADecouper,
                                                  TypeListeString& ATableauChaine, StringView ASeparateur,
                                                  Integer ALargeurMax) {
  std::vector<String> lignes;
  const bool resultat = DecomposerTexteAvecRetourChariot(ACanvas, AChaineADecouper, &lignes, ASeparateur, ALargeurMax);
  ATableauChaine.Vider();
  for (String& l : lignes) ATableauChaine.Ajouter(std::move(l));
  return resultat;
}

// ---------------------------------------------------------------------------------------------
// Shapes, fonts, rectangles and pictures

void TDessinImp::EncadrerParallelogramme(TCanvas& ACanvas, const TRect& ARect, Extended AAngle, Extended ACoeffHauteur,
                                         TColor AColor) {
  QPainter* p = ACanvas.Painter();
  if (!p) return;
  const long double a = AAngle * std::numbers::pi_v<long double> / 180, h = ARect.Height(), k = ACoeffHauteur;
  const Integer w = ARect.Width();
  const auto plafond = [](long double v) { return static_cast<Integer>(std::ceil(v)); };
  const QPoint bas(ARect.Left + plafond(std::tan(a) * (k - 1) * h), ARect.Bottom - plafond((k - 1) * h));
  const QPoint haut(ARect.Left + plafond(std::tan(a) * k * h), ARect.Bottom - plafond(k * h));
  const QPolygon polygone({bas, haut, haut + QPoint(w, 0), bas + QPoint(w, 0)});
  p->save();
  if (ACanvas.Pen.Style == TPenStyle::psClear)
    p->setPen(Qt::NoPen);
  else
    p->setPen(QPen(PontQt::VersQColor(ACanvas.Pen.Color), ACanvas.Pen.Width));
  p->setBrush(PontQt::VersQColor(AColor));
  p->drawPolygon(polygone);
  p->restore();
}

void TDessinImp::FixerPolice(TFont& APolice, StringView ANomPolice, TypePica AHauteur) {
  const TConvertisseurUnitesImp* courant = DessinImp::ConvertisseurUnitesCourant();
  // Outside a print there is no device: the screen's resolution serves.
  const TConvertisseurUnitesImp ecran(TSize{TConvertisseurUnitesImp::PixelsPerInchScreen(),
                                            TConvertisseurUnitesImp::PixelsPerInchScreen()},
                                      TSize{TConvertisseurUnitesImp::PixelsPerInchScreen(),
                                            TConvertisseurUnitesImp::PixelsPerInchScreen()});
  const TConvertisseurUnitesImp& conv = courant ? *courant : ecran;
  APolice.Name = String(ANomPolice);
  APolice.PixelsPerInch = conv.FPixelsPerInchPrinter.cy;
  APolice.SetHeight(-conv.PicasEnPixelsY(AHauteur));
}

TRect TDessinImp::ReductionCarre(const TRect& ARect, Extended ARapportCarreRect) {
  const Integer w = ARect.Width(), h = ARect.Height();
  const Integer s = std::min(DessinImp::Arrondi(ARapportCarreRect * h), DessinImp::Arrondi(ARapportCarreRect * w));
  const Integer gauche = s < w ? ARect.Left + (w - s) / 2 : ARect.Left;
  const Integer haut = s < h ? ARect.Top + (h - s) / 2 : ARect.Top;
  return Bounds(gauche, haut, s, s);
}

TRect TDessinImp::ReduireRect(const TRect& ARect, Extended ATauxReduction) {
  const Integer dx = DessinImp::Arrondi((1 - ATauxReduction) * ARect.Width() / 2);
  const Integer dy = DessinImp::Arrondi((1 - ATauxReduction) * ARect.Height() / 2);
  TRect r = Rect(ARect.Left + dx, ARect.Top + dy, ARect.Right - dx, ARect.Bottom - dy);
  if (r.Right < r.Left) r.Left = r.Right = ARect.Left + ARect.Width() / 2;
  if (r.Bottom < r.Top) r.Top = r.Bottom = ARect.Top + ARect.Height() / 2;
  return r;
}

void TDessinImp::DessinerImage(TCanvas& ACanvas, const TRect& ARect, const TBitmap& ABmp) {
  if (!ACanvas.Painter() || ABmp.Empty()) return;
  ACanvas.Painter()->drawImage(PontQt::VersQRect(ARect), ABmp.VersImage());
}

void TDessinImp::DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect, const TGraphic* AImage,
                                        bool ANiveauDeGris, TColor AColorFondImage) {
  if (!AImage || AImage->Empty() || !ACanvas.Painter()) return;
  const TColor fond =
      (AColorFondImage == clDefault || AColorFondImage == clNone) ? ACanvas.Brush.Color : AColorFondImage;
  // The picture over its background, with its transparency (colour or alpha).
  QImage travail(AImage->Width(), AImage->Height(), QImage::Format_ARGB32);
  travail.fill(PontQt::VersQColor(fond));
  {
    QPainter p(&travail);
    p.drawImage(0, 0, AImage->VersImage());
  }
  if (ANiveauDeGris) {
    for (int y = 0; y < travail.height(); ++y) {
      auto* ligne = reinterpret_cast<QRgb*>(travail.scanLine(y));
      for (int x = 0; x < travail.width(); ++x) {
        const QRgb c = ligne[x];
        const int g = DessinImp::Arrondi(0.3L * qRed(c) + 0.59L * qGreen(c) + 0.11L * qBlue(c));
        ligne[x] = qRgba(g, g, g, qAlpha(c));
      }
    }
  }
  ACanvas.Painter()->drawImage(PontQt::VersQRect(ARect), travail);
}

TRect TDessinImp::GetRectangleLimiteImage(TCanvas&, const TRect& ARect, const TGraphic* AImage) {
  if (!AImage || AImage->Empty()) return ARect;
  const double echelle = std::min(static_cast<double>(ARect.Height()) / AImage->Height(),
                                  static_cast<double>(ARect.Width()) / AImage->Width());
  const Integer w = static_cast<Integer>(AImage->Width() * echelle);
  const Integer h = static_cast<Integer>(AImage->Height() * echelle);
  return Bounds(ARect.Left + (ARect.Width() - w) / 2, ARect.Top + (ARect.Height() - h) / 2, w, h);
}

TColor TDessinImp::GetCouleurPalette(Integer AIndicePalette) {
  static constexpr TColor Palette[12] = {0xF0CAA6, 0xFF0000, 0x008000, 0x008080, 0x800000, 0x800080,
                                         0x808000, 0x0000FF, 0x00FF00, 0x00FFFF, 0x000080, 0xFF00FF};
  if (AIndicePalette < 0) return clWhite;
  return Palette[AIndicePalette % 12];
}

}  // namespace ql
