#include "ui/vcl/Canvas.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

#include "ui/vcl/PontQt.h"

namespace ql {

namespace PontQt {

QColor VersQColor(TColor couleur) {
  if (couleur == clNone) return QColor(Qt::transparent);
  const TColor c = Couleurs::ColorToRGB(couleur);
  return QColor(Couleurs::GetRValue(c), Couleurs::GetGValue(c), Couleurs::GetBValue(c));
}

TColor DepuisQColor(const QColor& couleur) {
  if (couleur.alpha() == 0) return clNone;
  return Couleurs::RGB(static_cast<Byte>(couleur.red()), static_cast<Byte>(couleur.green()),
                       static_cast<Byte>(couleur.blue()));
}

QFont VersQFont(const TFont& police) {
  QFont f(VersQString(police.Name));
  f.setPointSize(police.Size > 0 ? police.Size : 8);
  f.setBold(police.Style.Contains(TFontStyle::fsBold));
  f.setItalic(police.Style.Contains(TFontStyle::fsItalic));
  f.setUnderline(police.Style.Contains(TFontStyle::fsUnderline));
  f.setStrikeOut(police.Style.Contains(TFontStyle::fsStrikeOut));
  return f;
}

}  // namespace PontQt

// At 96 DPI a point is 96/72 pixel; the class library gives a character height as negative.
Integer TFont::Height() const {
  const Integer ppi = PixelsPerInch > 0 ? PixelsPerInch : 96;
  return -static_cast<Integer>(std::lround(Size * ppi / 72.0));
}

void TFont::SetHeight(Integer hauteur) {
  const Integer ppi = PixelsPerInch > 0 ? PixelsPerInch : 96;
  Size = static_cast<Integer>(std::lround(std::abs(static_cast<double>(hauteur)) * 72.0 / ppi));
}

namespace {
// Text is measured at 96 DPI; a font counted at another resolution (a printer canvas) is measured
// as the same number of points scaled to it, so that widths come in the device's pixels.
QFont PoliceMesuree(const TFont& police) {
  QFont f = PontQt::VersQFont(police);
  if (police.PixelsPerInch > 0 && police.PixelsPerInch != 96)
    f.setPointSizeF(f.pointSizeF() * police.PixelsPerInch / 96.0);
  return f;
}
}  // namespace

TCanvas::TCanvas(QPainter* painter) : FPainter(painter) {}
TCanvas::~TCanvas() = default;

void TCanvas::AppliquerPolice() const {
  if (!Painter()) return;
  QFont f = PontQt::VersQFont(Font);
  // A font counted at a device's resolution draws at its pixel height, whatever the resolution
  // of the surface recording it (a recorded print page plays back on the printer).
  if (Font.PixelsPerInch > 0 && Font.PixelsPerInch != 96) f.setPixelSize(std::max(1, -Font.Height()));
  Painter()->setFont(f);
  Painter()->setPen(PontQt::VersQColor(Font.Color));
}

void TCanvas::AppliquerPinceau() const {
  if (!Painter()) return;
  if (Pen.Style == TPenStyle::psClear) {
    Painter()->setPen(Qt::NoPen);
  } else {
    QPen p(PontQt::VersQColor(Pen.Color));
    p.setWidth(Pen.Width);
    p.setStyle(Pen.Style == TPenStyle::psDash  ? Qt::DashLine
               : Pen.Style == TPenStyle::psDot ? Qt::DotLine
                                               : Qt::SolidLine);
    Painter()->setPen(p);
  }
  if (Brush.Style == TBrushStyle::bsClear)
    Painter()->setBrush(Qt::NoBrush);
  else
    Painter()->setBrush(PontQt::VersQColor(Brush.Color));
}

void TCanvas::FillRect(const TRect& r) {
  if (!Painter() || Brush.Style == TBrushStyle::bsClear) return;
  Painter()->fillRect(PontQt::VersQRect(r), PontQt::VersQColor(Brush.Color));
}

void TCanvas::Rectangle(const TRect& r) {
  if (!Painter()) return;
  AppliquerPinceau();
  // The class library's rectangle includes its left/top edges and excludes the right/bottom.
  Painter()->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::FrameRect(const TRect& r) {
  if (!Painter()) return;
  Painter()->setPen(PontQt::VersQColor(Brush.Color));
  Painter()->setBrush(Qt::NoBrush);
  Painter()->drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::Ellipse(const TRect& r) {
  if (!Painter()) return;
  AppliquerPinceau();
  Painter()->drawEllipse(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
}

void TCanvas::MoveTo(Integer x, Integer y) { FPosition = {x, y}; }

void TCanvas::LineTo(Integer x, Integer y) {
  if (Painter()) {
    AppliquerPinceau();
    Painter()->drawLine(FPosition.X, FPosition.Y, x, y);
  }
  FPosition = {x, y};
}

void TCanvas::TextOut(Integer x, Integer y, StringView texte) {
  if (!Painter()) return;
  AppliquerPolice();
  const QString t = PontQt::VersQString(texte);
  const QFontMetrics fm(Painter()->font(), Painter()->device());
  Painter()->save();
  Painter()->translate(x, y);
  // A positive angle turns the text counter-clockwise.
  if (Font.Orientation != 0) Painter()->rotate(-Font.Orientation / 10.0);
  if (Brush.Style == TBrushStyle::bsSolid)
    Painter()->fillRect(QRect(0, 0, fm.horizontalAdvance(t), fm.height()),
                       PontQt::VersQColor(Brush.Color));
  Painter()->drawText(0, fm.ascent(), t);
  Painter()->restore();
}

Integer TCanvas::DrawText(StringView texte, TRect& r, Cardinal drapeaux) {
  const QFont police = PoliceMesuree(Font);
  const QFontMetrics fm(police);
  QString t = PontQt::VersQString(texte);
  int alignement = (drapeaux & DT_CENTER) ? Qt::AlignHCenter
                   : (drapeaux & DT_RIGHT) ? Qt::AlignRight
                                           : Qt::AlignLeft;
  if (drapeaux & DT_SINGLELINE)
    alignement |= (drapeaux & DT_VCENTER) ? Qt::AlignVCenter
                  : (drapeaux & DT_BOTTOM) ? Qt::AlignBottom
                                           : Qt::AlignTop;
  else
    alignement |= Qt::AlignTop;
  if (drapeaux & DT_WORDBREAK) alignement |= Qt::TextWordWrap;
  if (!(drapeaux & DT_NOPREFIX)) alignement |= Qt::TextShowMnemonic;
  if ((drapeaux & DT_END_ELLIPSIS) && !(drapeaux & DT_WORDBREAK))
    t = fm.elidedText(t, Qt::ElideRight, r.Width());
  const QRect besoin = fm.boundingRect(PontQt::VersQRect(r), alignement, t);
  if (drapeaux & DT_CALCRECT) {
    r.Right = r.Left + besoin.width();
    r.Bottom = r.Top + besoin.height();
    return besoin.height();
  }
  if (Painter()) {
    AppliquerPolice();
    Painter()->save();
    if (!(drapeaux & DT_NOCLIP)) Painter()->setClipRect(PontQt::VersQRect(r));
    Painter()->drawText(PontQt::VersQRect(r), alignement, t);
    Painter()->restore();
  }
  return besoin.height();
}

Integer TCanvas::TextWidth(StringView texte) const {
  return QFontMetrics(PoliceMesuree(Font)).horizontalAdvance(PontQt::VersQString(texte));
}

Integer TCanvas::TextHeight(StringView texte) const {
  return QFontMetrics(PoliceMesuree(Font)).height();
}

void TCanvas::GradientFill(const TRect& r, TColor debut, TColor fin, bool vertical) {
  if (!Painter()) return;
  QLinearGradient g(r.Left, r.Top, vertical ? r.Left : r.Right, vertical ? r.Bottom : r.Top);
  g.setColorAt(0, PontQt::VersQColor(debut));
  g.setColorAt(1, PontQt::VersQColor(fin));
  Painter()->fillRect(PontQt::VersQRect(r), g);
}

}  // namespace ql
