// The drawing surface of controls and pictures: a canvas with font, brush and pen state objects
// over a QPainter, so that cell painters read like the class library's code. The canvas never
// owns its painter; measures of text go through the painter's font metrics at 96 DPI.
#pragma once

#include <functional>
#include <memory>

#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Geometrie.h"

class QPainter;

namespace ql {

class TFont {
 public:
  String Name = u"Arial";
  Integer Size = 8;  // points
  TColor Color = 0;  // black
  TFontStyles Style;
  // Angle of the text in tenths of a degree, counter-clockwise (a font made with an angle).
  Integer Orientation = 0;
  // The resolution the font's pixel height is counted in: 96 on screen, the device's on a
  // printer or PDF canvas (the point size stays what is drawn; measures follow the resolution).
  Integer PixelsPerInch = 96;
  bool operator==(const TFont& autre) const {
    return Name == autre.Name && Size == autre.Size && Color == autre.Color &&
           Style == autre.Style && Orientation == autre.Orientation && PixelsPerInch == autre.PixelsPerInch;
  }
  // Height in pixels at the font's resolution, negative as the class library gives a character
  // height.
  Integer Height() const;
  void SetHeight(Integer hauteur);
};

enum class TBrushStyle : Byte { bsSolid, bsClear };
enum class TPenStyle : Byte { psSolid, psDash, psDot, psClear };

class TBrush {
 public:
  TColor Color = 0xFFFFFF;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

class TPen {
 public:
  TColor Color = 0;
  Integer Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
};

// Text drawing flags, with the values of the system's text drawing routine.
inline constexpr Cardinal DT_LEFT = 0x0;
inline constexpr Cardinal DT_CENTER = 0x1;
inline constexpr Cardinal DT_RIGHT = 0x2;
inline constexpr Cardinal DT_VCENTER = 0x4;
inline constexpr Cardinal DT_BOTTOM = 0x8;
inline constexpr Cardinal DT_WORDBREAK = 0x10;
inline constexpr Cardinal DT_SINGLELINE = 0x20;
inline constexpr Cardinal DT_NOCLIP = 0x100;
inline constexpr Cardinal DT_CALCRECT = 0x400;
inline constexpr Cardinal DT_NOPREFIX = 0x800;
inline constexpr Cardinal DT_END_ELLIPSIS = 0x8000;

class TCanvas {
 public:
  // The painter must outlive the canvas; nil gives a canvas that measures with the default
  // screen font metrics and draws nothing.
  explicit TCanvas(QPainter* painter);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont Font;
  TBrush Brush;
  TPen Pen;

  QPainter* Painter() const { return FFournisseur ? FFournisseur() : FPainter; }
  // A canvas of a bitmap or a control changes painter from one painting to the next.
  void DefinirPainter(QPainter* APainter) { FPainter = APainter; }
  // A bitmap's canvas asks for its painter at each use (made again after the pixels were read).
  void DefinirFournisseur(std::function<QPainter*()> AFournisseur) { FFournisseur = std::move(AFournisseur); }

  void FillRect(const TRect& r);
  void Rectangle(const TRect& r);
  void FrameRect(const TRect& r);
  void Ellipse(const TRect& r);
  void MoveTo(Integer x, Integer y);
  void LineTo(Integer x, Integer y);
  TPoint PenPos() const { return FPosition; }
  void TextOut(Integer x, Integer y, StringView texte);
  // The text in the rectangle with the flags above; with DT_CALCRECT the rectangle receives the
  // size the text needs and nothing is drawn. Answers the text's height.
  Integer DrawText(StringView texte, TRect& r, Cardinal drapeaux);
  Integer TextWidth(StringView texte) const;
  Integer TextHeight(StringView texte) const;
  void GradientFill(const TRect& r, TColor debut, TColor fin, bool vertical);

 private:
  void AppliquerPolice() const;
  void AppliquerPinceau() const;
  QPainter* FPainter;
  std::function<QPainter*()> FFournisseur;
  TPoint FPosition;
};

}  // namespace ql
