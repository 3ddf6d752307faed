#include "ui/graphics/MenuUtilitaires.h"

#include <QApplication>
#include <QFontInfo>

#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/PontQt.h"

namespace ql {

void TMenuUtilitaires::Menu_SetItemEvent(TMenuItem* AMenuItem, const TMenuDrawItemEvent& ADrawItemEvent,
                                         const TMenuMeasureItemEvent& AMeasureItemEvent) {
  if (!AMenuItem) return;
  AMenuItem->OnAdvancedDrawItem = ADrawItemEvent;
  AMenuItem->OnMeasureItem = AMeasureItemEvent;
  for (Integer i = 0; i < AMenuItem->Count(); ++i)
    Menu_SetItemEvent(AMenuItem->Items(i), ADrawItemEvent, AMeasureItemEvent);
}

void TMenuUtilitaires::Menu_DrawBackGround(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
  ACanvas.Brush.Style = TBrushStyle::bsSolid;
  ACanvas.Brush.Color = AColor;
  ACanvas.FillRect(ARect);
}

void TMenuUtilitaires::Menu_DrawBorder(TCanvas& ACanvas, const TRect& ARect, TColor AColor) {
  ACanvas.Brush.Color = AColor;
  ACanvas.FrameRect(ARect);
}

void TMenuUtilitaires::LigneSeparateur(const TRect& ARect, Integer ABarWidth, bool AL2R, Integer& Y, Integer& X1,
                                       Integer& X2) {
  Y = (ARect.Top + ARect.Bottom) / 2;
  X1 = AL2R ? ARect.Left + ABarWidth + 4 : ARect.Left + 2;
  X2 = AL2R ? ARect.Right - 2 : ARect.Right - ABarWidth - 4;
}

void TMenuUtilitaires::Menu_DrawLineItem(TCanvas& ACanvas, const TRect& ARect, TColor ALineColor, Integer ABarWidth,
                                         bool AL2R) {
  Integer y, x1, x2;
  LigneSeparateur(ARect, ABarWidth, AL2R, y, x1, x2);
  ACanvas.Pen.Color = ALineColor;
  ACanvas.Pen.Style = TPenStyle::psSolid;
  ACanvas.MoveTo(x1, y);
  ACanvas.LineTo(x2, y);
}

void TMenuUtilitaires::Menu_GetSystemFont(TFont& AFont) {
  if (!QApplication::instance()) return;  // no platform to ask: the font stays as it was
  const QFont f = QApplication::font("QMenu");
  AFont.Name = PontQt::DepuisQString(f.family());
  AFont.Size = f.pointSize() > 0 ? f.pointSize() : AFont.Size;
  AFont.Color = clMenuText;
}

Integer TMenuUtilitaires::GetFirstVisibleMenuIndex(const TMenuItem* AMenuItem) {
  if (!AMenuItem) return 0;
  for (Integer i = 0; i < AMenuItem->Count(); ++i)
    if (AMenuItem->Items(i)->Visible) return i;
  return 0;
}

Integer TMenuUtilitaires::GetLastVisibleMenuIndex(const TMenuItem* AMenuItem) {
  if (!AMenuItem) return 0;
  for (Integer i = AMenuItem->Count() - 1; i >= 0; --i)
    if (AMenuItem->Items(i)->Visible) return i;
  return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const TMenuItem* AMenuItem) {
  if (!AMenuItem || !AMenuItem->Visible) return false;
  const TMenuItem* parent = AMenuItem->Parent();
  if (!parent) return true;
  for (Integer i = AMenuItem->MenuIndex() + 1; i < parent->Count(); ++i) {
    const TMenuItem* suivant = parent->Items(i);
    if (!suivant->Visible) continue;
    return suivant->Break || suivant->BarBreak;
  }
  return true;
}

}  // namespace ql
