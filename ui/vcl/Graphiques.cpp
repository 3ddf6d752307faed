#include "ui/vcl/Graphiques.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

namespace {
namespace Graphiques_ {
// A pixel's colour (red low) from its B, G, R bytes, and back with a given fourth byte.
TColor CouleurDePixel(Cardinal p) {
  return static_cast<TColor>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}
Cardinal PixelDeCouleur(TColor c, Byte quatrieme) {
  const Cardinal v = static_cast<Cardinal>(c);
  return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF) |
         (static_cast<Cardinal>(quatrieme) << 24);
}
}  // namespace Graphiques_
}  // namespace

TGraphic::TGraphic() = default;
TGraphic::~TGraphic() = default;

void TGraphic::SetSize(Integer AWidth, Integer AHeight) {
  AvantAccesPixels();
  AWidth = std::max<Integer>(AWidth, 0);
  AHeight = std::max<Integer>(AHeight, 0);
  if (AWidth == FWidth && AHeight == FHeight) return;
  std::vector<Cardinal> nouveaux(static_cast<std::size_t>(AWidth) * static_cast<std::size_t>(AHeight), 0);
  for (Integer y = 0; y < std::min(AHeight, FHeight); ++y)
    std::copy_n(FPixels.begin() + static_cast<std::ptrdiff_t>(y) * FWidth, std::min(AWidth, FWidth),
                nouveaux.begin() + static_cast<std::ptrdiff_t>(y) * AWidth);
  FPixels.swap(nouveaux);
  FWidth = AWidth;
  FHeight = AHeight;
}

void TGraphic::Assign(const TGraphic* ASource) {
  AvantAccesPixels();
  if (ASource) ASource->AvantAccesPixels();
  if (ASource == this) return;
  if (!ASource) {
    FPixels.clear();
    FWidth = FHeight = 0;
    return;
  }
  FPixels = ASource->FPixels;
  FWidth = ASource->FWidth;
  FHeight = ASource->FHeight;
  Transparent = ASource->Transparent;
  TransparentColor = ASource->TransparentColor;
  FAlpha = ASource->FAlpha;
}

Byte* TGraphic::ScanLine(Integer y) {
  AvantAccesPixels();
  return reinterpret_cast<Byte*>(FPixels.data() + static_cast<std::ptrdiff_t>(y) * FWidth);
}

const Byte* TGraphic::ScanLine(Integer y) const {
  AvantAccesPixels();
  return reinterpret_cast<const Byte*>(FPixels.data() + static_cast<std::ptrdiff_t>(y) * FWidth);
}

TColor TGraphic::Pixel(Integer x, Integer y) const {
  AvantAccesPixels();
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0;
  return Graphiques_::CouleurDePixel(FPixels[static_cast<std::size_t>(y) * FWidth + x]);
}

void TGraphic::SetPixel(Integer x, Integer y, TColor c) {
  AvantAccesPixels();
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  FPixels[static_cast<std::size_t>(y) * FWidth + x] = Graphiques_::PixelDeCouleur(c, FAlpha ? 0xFF : 0);
}

QImage TGraphic::VersImage() const {
  AvantAccesPixels();
  if (Empty()) return QImage();
  QImage image(FWidth, FHeight, FAlpha ? QImage::Format_ARGB32 : QImage::Format_ARGB32);
  const bool masque = !FAlpha && Transparent && TransparentColor != clNone;
  const Cardinal cle = Graphiques_::PixelDeCouleur(Couleurs::ColorToRGB(TransparentColor), 0);
  for (Integer y = 0; y < FHeight; ++y) {
    auto* ligne = reinterpret_cast<Cardinal*>(image.scanLine(y));
    const Cardinal* source = FPixels.data() + static_cast<std::ptrdiff_t>(y) * FWidth;
    for (Integer x = 0; x < FWidth; ++x) {
      const Cardinal p = source[x];
      if (FAlpha)
        ligne[x] = p;
      else if (masque && (p & 0xFFFFFF) == cle)
        ligne[x] = 0;
      else
        ligne[x] = p | 0xFF000000u;
    }
  }
  return image;
}

void TGraphic::DepuisImage(const QImage& AImage) {
  const QImage i = AImage.convertToFormat(QImage::Format_ARGB32);
  SetSize(0, 0);
  SetSize(i.width(), i.height());
  for (Integer y = 0; y < FHeight; ++y)
    std::memcpy(FPixels.data() + static_cast<std::ptrdiff_t>(y) * FWidth, i.constScanLine(y),
                static_cast<std::size_t>(FWidth) * 4);
  // A bitmap keeps only colours: the fourth byte of its pixels is 0.
  if (!FAlpha)
    for (Cardinal& p : FPixels) p &= 0xFFFFFF;
}

bool TGraphic::ChargerDepuisDonnees(const std::string& AOctets) {
  QImage image;
  if (!image.loadFromData(QByteArray::fromRawData(AOctets.data(), static_cast<qsizetype>(AOctets.size()))))
    return false;
  DepuisImage(image);
  return true;
}

struct TBitmap::TPeinture {
  std::unique_ptr<QImage> Image;
  std::unique_ptr<QPainter> Painter;
  std::unique_ptr<TCanvas> Canvas;
};

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() { AvantAccesPixels(); }

void TBitmap::AvantAccesPixels() const {
  if (FPeinture && FPeinture->Painter) {
    FPeinture->Painter->end();
    FPeinture->Painter.reset();
    FPeinture->Image.reset();
  }
}

QPainter* TBitmap::PainterActif() {
  if (!FPeinture->Painter && !Empty()) {
    // The painter draws straight into the pixels (same byte order), so nothing is copied back.
    FPeinture->Image = std::make_unique<QImage>(reinterpret_cast<uchar*>(Pixels()), Width(), Height(),
                                                 Width() * 4, QImage::Format_RGB32);
    FPeinture->Painter = std::make_unique<QPainter>(FPeinture->Image.get());
  }
  return FPeinture->Painter.get();
}

void TBitmap::SetSize(Integer AWidth, Integer AHeight) { TGraphic::SetSize(AWidth, AHeight); }
void TBitmap::Assign(const TGraphic* ASource) {
  TGraphic::Assign(ASource);
  FAlpha = false;
}

TCanvas* TBitmap::Canvas() {
  if (!FPeinture) {
    FPeinture = std::make_unique<TPeinture>();
    FPeinture->Canvas = std::make_unique<TCanvas>(nullptr);
    FPeinture->Canvas->DefinirFournisseur([this] { return PainterActif(); });
  }
  return FPeinture->Canvas.get();
}

namespace Graphiques {

void Dessiner(TCanvas& ACanvas, Integer x, Integer y, const TGraphic& AGraphic) {
  if (!ACanvas.Painter() || AGraphic.Empty()) return;
  ACanvas.Painter()->drawImage(x, y, AGraphic.VersImage());
}

}  // namespace Graphiques
}  // namespace ql
