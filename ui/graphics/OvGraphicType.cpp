#include "ui/graphics/OvGraphicType.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace {
namespace OvGraphicType_ {
bool ChargerDepuis(TGraphic& g, StringView nom, std::initializer_list<const char16_t*> extensions) {
  for (const char16_t* ext : extensions)
    if (const auto d = Ressources::Donnees(String(nom) + ext))
      if (g.ChargerDepuisDonnees(*d)) return true;
  return false;
}
}  // namespace OvGraphicType_
}  // namespace

TGraphic* ChargerImageRessource(TClass AClassGraphic, StringView ANom) {
  if (!AClassGraphic || !AClassGraphic->Fabrique || !AClassGraphic->InheritsFrom(TGraphic::ClassInfo()))
    return nullptr;
  auto* g = static_cast<TGraphic*>(AClassGraphic->Fabrique());
  try {
    bool charge = true;
    if (AClassGraphic == TBitmap::ClassInfo())
      charge = OvGraphicType_::ChargerDepuis(*g, ANom, {u".bmp", u".png"});
    else if (AClassGraphic == TIcon::ClassInfo())
      charge = OvGraphicType_::ChargerDepuis(*g, ANom, {u".ico", u".png"});
    else if (AClassGraphic == TOvPngImage::ClassInfo())
      charge = OvGraphicType_::ChargerDepuis(*g, ANom, {u".png"});
    else if (AClassGraphic == TJPEGImage::ClassInfo())
      charge = OvGraphicType_::ChargerDepuis(*g, ANom, {u".jpg"});
    if (!charge) throw Exception(u"Ressource introuvable : " + String(ANom));
  } catch (...) {
    try {
      if (auto* png = dynamic_cast<TOvPngImage*>(g)) {
        TBitmap vide;
        vide.SetSize(2, 2);
        vide.Transparent = true;
        vide.TransparentColor = 0;
        png->Assign(&vide);
      } else {
        g->SetSize(2, 2);
      }
    } catch (...) {
    }
  }
  return g;
}

void DessinerImageCentree(const TGraphic& AGraphic, TCanvas& ACanvas, const TRect& ARect) {
  const Integer dx = AGraphic.Width() < ARect.Width() ? ARect.Width() - AGraphic.Width() : 0;
  const Integer dy = AGraphic.Height() < ARect.Height() ? ARect.Height() - AGraphic.Height() : 0;
  Graphiques::Dessiner(ACanvas, ARect.Left + dx / 2, ARect.Top + dy / 2, AGraphic);
}

void EcrireTexteSurImage(TGraphic& AGraphic, StringView ATexte, StringView AFontName, TFontStyles AFontStyle,
                         TColor AFontColor, Integer AFontSize) {
  auto* bitmap = dynamic_cast<TBitmap*>(&AGraphic);
  TBitmap temporaire;
  if (!bitmap) {
    temporaire.SetSize(AGraphic.Width(), AGraphic.Height());
    temporaire.Canvas()->Brush.Color = clFuchsia;
    temporaire.Canvas()->FillRect(Rect(0, 0, AGraphic.Width(), AGraphic.Height()));
    Graphiques::Dessiner(*temporaire.Canvas(), 0, 0, AGraphic);
    bitmap = &temporaire;
  }
  TCanvas& c = *bitmap->Canvas();
  c.Font.Name = String(AFontName);
  c.Font.Size = AFontSize;
  c.Font.Color = AFontColor;
  c.Font.Style = AFontStyle;
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(bitmap->Width() / 2 - c.TextWidth(ATexte) / 2, bitmap->Height() / 2 - c.TextHeight(ATexte) / 2, ATexte);
  if (bitmap == &temporaire) {
    temporaire.Transparent = true;
    temporaire.TransparentColor = clFuchsia;
    AGraphic.Assign(&temporaire);
    if (dynamic_cast<TOvPngImage*>(&AGraphic)) AGraphic.TransparentColor = clFuchsia;
  }
}

TGraphic* TTraitementImage::Traitement() { throw EAbstractError(SErreurAbstraite); }

TTraitementImageEcriture::TTraitementImageEcriture(TClass AClassGraphic, const String& ANomRessource,
                                                   const String& ATexte, const String& AFontName, Cardinal AFontSize,
                                                   TColor AFontColor, TFontStyles AFontStyle)
    : FClassGraphic(AClassGraphic),
      FTexte(ATexte),
      FNomRessource(ANomRessource),
      FFontName(AFontName),
      FFontSize(AFontSize),
      FFontColor(AFontColor),
      FFontStyle(AFontStyle) {}

TGraphic* TTraitementImageEcriture::Traitement() {
  TGraphic* g = ChargerImageRessource(FClassGraphic, FNomRessource);
  if (g) EcrireTexteSurImage(*g, FTexte, FFontName, FFontStyle, FFontColor, static_cast<Integer>(FFontSize));
  return g;
}

}  // namespace ql
