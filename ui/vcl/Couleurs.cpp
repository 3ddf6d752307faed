#include "ui/vcl/Couleurs.h"

#include <algorithm>
#include <cmath>

namespace ql::Couleurs {

namespace {
TTableCouleursSysteme& TableCourante() {
  static TTableCouleursSysteme table = TableCouleursSystemeParDefaut();
  return table;
}
}  // namespace

TTableCouleursSysteme TableCouleursSystemeParDefaut() {
  // Values of the classic light desktop theme, as $00BBGGRR.
  return {
      0xC8C8C8,  // scroll bar
      0x000000,  // background
      0xD1B499,  // active caption
      0xDBCDBF,  // inactive caption
      0xF0F0F0,  // menu
      0xFFFFFF,  // window
      0x646464,  // window frame
      0x000000,  // menu text
      0x000000,  // window text
      0x000000,  // caption text
      0xB4B4B4,  // active border
      0xFCF7F4,  // inactive border
      0xABABAB,  // application work space
      0xD77800,  // highlight
      0xFFFFFF,  // highlight text
      0xF0F0F0,  // button face
      0xA0A0A0,  // button shadow
      0x6D6D6D,  // grey text
      0x000000,  // button text
      0x000000,  // inactive caption text
      0xFFFFFF,  // button highlight
      0x696969,  // 3D dark shadow
      0xE3E3E3,  // 3D light
      0x000000,  // info text
      0xE1FFFF,  // info background
      0x000000,  // (unused element 25)
      0xCC6600,  // hot light
      0xEAD1B9,  // gradient active caption
      0xF2E4D7,  // gradient inactive caption
      0xFF9933,  // menu highlight
      0xF0F0F0,  // menu bar
  };
}

const TTableCouleursSysteme& TableCouleursSysteme() { return TableCourante(); }

TTableCouleursSysteme DefinirTableCouleursSysteme(const TTableCouleursSysteme& table) {
  const TTableCouleursSysteme ancienne = TableCourante();
  TableCourante() = table;
  return ancienne;
}

TColor ColorToRGB(TColor couleur) {
  if (couleur >= 0) return couleur;
  const Cardinal element = static_cast<Cardinal>(couleur) & 0xFF;
  if (element >= static_cast<Cardinal>(NombreCouleursSysteme)) return clBlack;
  return TableCourante()[element];
}

namespace {
double CanalLineaireCouleurs(Byte v) {
  const double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
TColor MelangeCouleurs(TColor a, TColor b, double t) {
  auto m = [t](Byte x, Byte y) { return static_cast<Byte>(std::lround(x + (y - x) * t)); };
  return RGB(m(GetRValue(a), GetRValue(b)), m(GetGValue(a), GetGValue(b)), m(GetBValue(a), GetBValue(b)));
}
double ContrasteMinimalFonds(TColor texte, TColor fond1, TColor fond2) {
  return std::min(Contraste(texte, fond1), Contraste(texte, fond2));
}
}  // namespace

double Luminance(TColor couleur) {
  const TColor c = ColorToRGB(couleur);
  return 0.2126 * CanalLineaireCouleurs(GetRValue(c)) + 0.7152 * CanalLineaireCouleurs(GetGValue(c)) + 0.0722 * CanalLineaireCouleurs(GetBValue(c));
}

double Contraste(TColor a, TColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool FondLisible(TColor fond1, TColor fond2) {
  return ContrasteMinimalFonds(clBlack, fond1, fond2) >= ContrasteLisible ||
         ContrasteMinimalFonds(clWhite, fond1, fond2) >= ContrasteLisible;
}

TColor CouleurLisible(TColor texte, TColor fond1, TColor fond2, bool garderTeinte) {
  if (ContrasteMinimalFonds(texte, fond1, fond2) >= (garderTeinte ? ContrasteGrise : ContrasteLisible)) return texte;
  const TColor extreme =
      ContrasteMinimalFonds(clBlack, fond1, fond2) >= ContrasteMinimalFonds(clWhite, fond1, fond2) ? clBlack : clWhite;
  if (ContrasteMinimalFonds(extreme, fond1, fond2) < ContrasteLisible) return texte;
  if (!garderTeinte) return extreme;
  // Greyed text keeps its look as far as it can: the least move towards the extreme that
  // reaches the stronger ratio (its thin strokes are drawn lighter than their colour).
  const TColor depart = ColorToRGB(texte);
  for (int pas = 1; pas <= 20; ++pas) {
    const TColor c = MelangeCouleurs(depart, extreme, pas / 20.0);
    if (ContrasteMinimalFonds(c, fond1, fond2) >= ContrasteGrise) return c;
  }
  return extreme;
}

}  // namespace ql::Couleurs
