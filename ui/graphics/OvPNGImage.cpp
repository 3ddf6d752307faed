#include "ui/graphics/OvPNGImage.h"

#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

void TOvPngImage::Assign(const TGraphic* ASource) {
  TGraphic::Assign(ASource);
  if (!ASource || ASource->AvecAlpha()) {
    FAlpha = true;
    return;
  }
  const bool masque = ASource->Transparent && ASource->TransparentColor != clNone;
  const TColor cle = Couleurs::ColorToRGB(ASource->TransparentColor);
  FAlpha = true;
  for (Integer y = 0; y < Height(); ++y) {
    Byte* ligne = ScanLine(y);
    for (Integer x = 0; x < Width(); ++x) {
      Byte* p = ligne + 4 * x;
      const TColor c = p[2] | (p[1] << 8) | (p[0] << 16);
      p[3] = (masque && c == cle) ? 0 : 0xFF;
    }
  }
}

void TOvPngImage::InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const {
  ABitmap.SetSize(Width(), Height());
  TCanvas& c = *ABitmap.Canvas();
  const TBrush pinceau = c.Brush;
  c.Brush.Color = ATransparentColor;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.FillRect(Rect(0, 0, Width(), Height()));
  Graphiques::Dessiner(c, 0, 0, *this);
  ABitmap.Transparent = true;
  ABitmap.TransparentColor = ATransparentColor;
  c.Brush = pinceau;
}

}  // namespace ql
