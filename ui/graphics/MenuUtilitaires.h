// Pieces of the program's owner-drawn menus: hooking the draw and measure handlers of a menu
// tree, backgrounds, frames and separator lines, the platform's menu font, visible items.
#pragma once

#include "platform/rtl/Graphics.h"
#include "ui/vcl/Menus.h"

namespace ql {

class TMenuUtilitaires {
 public:
  TMenuUtilitaires() = delete;
  static void Menu_SetItemEvent(TMenuItem* AMenuItem, const TMenuDrawItemEvent& ADrawItemEvent,
                                const TMenuMeasureItemEvent& AMeasureItemEvent);
  static void Menu_DrawBackGround(TCanvas& ACanvas, const TRect& ARect, TColor AColor);
  static void Menu_DrawBorder(TCanvas& ACanvas, const TRect& ARect, TColor AColor);
  static void Menu_DrawLineItem(TCanvas& ACanvas, const TRect& ARect, TColor ALineColor, Integer ABarWidth, bool AL2R);
  // The line Menu_DrawLineItem draws: y and its two ends.
  static void LigneSeparateur(const TRect& ARect, Integer ABarWidth, bool AL2R, Integer& Y, Integer& X1, Integer& X2);
  static void Menu_GetSystemFont(TFont& AFont);
  static Integer GetFirstVisibleMenuIndex(const TMenuItem* AMenuItem);
  static Integer GetLastVisibleMenuIndex(const TMenuItem* AMenuItem);
  static bool IsLastMenuVisible(const TMenuItem* AMenuItem);
};

}  // namespace ql
