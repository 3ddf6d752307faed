// Colours of the class layer: TColor values ($00BBGGRR, red in the low byte) and the system
// colours, negative values resolved through one replaceable table. Conversion to Qt's colours
// happens only at the drawing boundary (ui/vcl/PontQt.h).
#pragma once

#include <array>

#include "platform/rtl/Graphics.h"

namespace ql {

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// System colours: the high bit set and the element's number in the low byte.
inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

inline constexpr int NombreCouleursSysteme = 31;
using TTableCouleursSysteme = std::array<TColor, NombreCouleursSysteme>;

namespace Couleurs {

// Red, green and blue of a plain colour (the fourth byte ignored).
constexpr Byte GetRValue(TColor c) { return static_cast<Byte>(c & 0xFF); }
constexpr Byte GetGValue(TColor c) { return static_cast<Byte>((c >> 8) & 0xFF); }
constexpr Byte GetBValue(TColor c) { return static_cast<Byte>((c >> 16) & 0xFF); }
constexpr TColor RGB(Byte r, Byte g, Byte b) {
  return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// The plain colour of any colour: system colours through the table, clNone and clDefault as
// given. Unknown system elements give black.
TColor ColorToRGB(TColor couleur);
// The table of system colours (the light desktop theme's values by default).
const TTableCouleursSysteme& TableCouleursSysteme();
// Replaces the table (for a theme or a test) and answers the previous one.
TTableCouleursSysteme DefinirTableCouleursSysteme(const TTableCouleursSysteme& table);
TTableCouleursSysteme TableCouleursSystemeParDefaut();

// Readability of text: the contrast ratio of two colours (relative luminances of the sRGB
// colours, (lighter + 0.05) / (darker + 0.05), from 1 to 21); text counts as readable from 4.5.
inline constexpr double ContrasteLisible = 4.5;
// Greyed text, moved only as far as needed, aims higher: drawn anti-aliased, its strokes come
// out lighter than its colour.
inline constexpr double ContrasteGrise = 7.0;
double Luminance(TColor couleur);
double Contraste(TColor a, TColor b);
// A text colour readable on a background that runs from AFond1 to AFond2 (one colour: the same
// twice): the colour itself when it contrasts enough with both; otherwise black or white,
// whichever contrasts more, or with AGarderTeinte (greyed text) the colour moved towards that
// one just far enough to reach ContrasteGrise. Answers the colour unchanged when nothing reaches the ratio (the
// background runs too wide): the caller then draws a plain background.
TColor CouleurLisible(TColor texte, TColor fond1, TColor fond2, bool garderTeinte = false);
// Whether some text colour is readable on both ends of that background.
bool FondLisible(TColor fond1, TColor fond2);

}  // namespace Couleurs
}  // namespace ql
