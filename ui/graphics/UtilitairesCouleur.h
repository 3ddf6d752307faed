// Colour arithmetic of the visual layer: pixel and colour forms, hue-saturation-lightness and
// hue-saturation-value conversions (single-precision steps, results rounded half to even), the
// grey test, the dominant colour of a bitmap. The colour pair of the enabled and disabled
// states (TOvCouleurActive) is the foundation's.
#pragma once

#include "foundation/containers/CouleurActive.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"

namespace ql {

class TBitmap;

// One pixel of a 32-bit bitmap row, in memory order.
struct TypeCouleurRGB {
  Byte Bleu = 0;
  Byte Vert = 0;
  Byte Rouge = 0;
  Byte Reserved = 0;
  bool operator==(const TypeCouleurRGB&) const = default;
};
static_assert(sizeof(TypeCouleurRGB) == 4);

class TUtilitairesCouleur {
 public:
  TUtilitairesCouleur() = delete;
  static TypeCouleurRGB GetRGB(Integer ACol);
  static Integer SetRGB(Byte AR, Byte AG, Byte AB);
  static Integer SetRGB(const TypeCouleurRGB& ARGB);
  // Hue 0 to 360, saturation and lightness (value) 0 to 100, each a whole number.
  static void RGBtoHSL(TColor AColor, Double& ATeinte, Double& ASaturation, Double& ALuminance);
  static TColor HSLtoRGB(Double ATeinte, Double ASaturation, Double ALuminance);
  static void RGBtoHSV(TColor AColor, Double& ATeinte, Double& ASaturation, Double& AValue);
  static TColor HSVtoRGB(Double ATeinte, Double ASaturation, Double AValue);
  static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB);
  static bool EstUnNiveauDeGris(TColor AColor);
  static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2);
  // The most frequent colour (on a tie, the one that reached the count first); 0 when empty.
  static TColor CouleurDominante(TBitmap& ABitmap);
  // The colour with its saturation and lightness moved by the given fractions (0.3 = 30 points).
  static TColor DecalerSaturationLuminance(TColor AColor, Double ASaturation, Double ALuminance);
};

}  // namespace ql
