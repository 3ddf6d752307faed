// Pictures of the class layer: a graphic holds 32-bit pixels, four bytes each in the order blue,
// green, red, fourth byte (alpha for pictures that have one), rows from the top. Bitmaps draw
// through a canvas of their own; the pixels stay readable row by row without any window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"
#include "ui/vcl/Geometrie.h"

class QImage;
class QPainter;

namespace ql {

class TCanvas;

class TGraphic : public TObject {
  QL_CLASS(TGraphic, TObject)

 public:
  TGraphic();
  ~TGraphic() override;

  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }
  bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
  // New pixels are 0 (black, fourth byte 0); kept pixels stay where they were.
  virtual void SetSize(Integer AWidth, Integer AHeight);
  void SetWidth(Integer AWidth) { SetSize(AWidth, FHeight); }
  void SetHeight(Integer AHeight) { SetSize(FWidth, AHeight); }
  // Pixels, size and transparency of another picture (nil empties this one).
  virtual void Assign(const TGraphic* ASource);

  // The transparency of the picture: pixels of TransparentColor are not drawn (bitmaps), or
  // the fourth byte is the alpha (pictures with an alpha channel).
  bool Transparent = false;
  TColor TransparentColor = 0x1FFFFFFF;  // clNone
  bool AvecAlpha() const { return FAlpha; }

  // The four bytes of each pixel of row y (0 <= y < Height).
  Byte* ScanLine(Integer y);
  const Byte* ScanLine(Integer y) const;
  Cardinal* Pixels() { return FPixels.data(); }
  // A pixel as a colour (red in the low byte); out of the picture, 0.
  TColor Pixel(Integer x, Integer y) const;
  void SetPixel(Integer x, Integer y, TColor c);

  // Decodes a PNG, BMP, ICO or JPEG file image; false leaves the picture as it was.
  bool ChargerDepuisDonnees(const std::string& AOctets);
  // The picture as a Qt image (a copy), for the drawing layer.
  QImage VersImage() const;
  void DepuisImage(const QImage& AImage);

 protected:
  // Called before the pixels are read or changed outside the canvas.
  virtual void AvantAccesPixels() const {}
  bool FAlpha = false;

 private:
  std::vector<Cardinal> FPixels;
  Integer FWidth = 0;
  Integer FHeight = 0;
};

// A bitmap: 32 bits per pixel, with a canvas drawing straight into its pixels.
class TBitmap : public TGraphic {
  QL_CLASS(TBitmap, TGraphic)

 public:
  TBitmap();
  ~TBitmap() override;
  void SetSize(Integer AWidth, Integer AHeight) override;
  void Assign(const TGraphic* ASource) override;
  // The canvas of the bitmap; a change of size or a read of the pixels ends its painting, and
  // the next call gives a fresh canvas on the same pixels (font, brush and pen kept).
  TCanvas* Canvas();

 protected:
  void AvantAccesPixels() const override;

 private:
  QPainter* PainterActif();
  struct TPeinture;
  mutable std::unique_ptr<TPeinture> FPeinture;
};

class TIcon : public TGraphic {
  QL_CLASS(TIcon, TGraphic)
};

class TJPEGImage : public TGraphic {
  QL_CLASS(TJPEGImage, TGraphic)
};

namespace Graphiques {
// Draws the picture at (x, y): bitmaps honour their transparent colour, others their alpha.
void Dessiner(TCanvas& ACanvas, Integer x, Integer y, const TGraphic& AGraphic);
}  // namespace Graphiques

}  // namespace ql
