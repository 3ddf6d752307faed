#include "ui/graphics/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ui/vcl/Graphiques.h"

namespace ql {

namespace {
namespace UtilitairesCouleur_ {
// Nearest whole number, ties to the even one.
Double N(float x) { return std::nearbyint(static_cast<Double>(x)); }
Byte Canal(float x) { return static_cast<Byte>(std::clamp(N(x * 255.0f), 0.0, 255.0)); }

struct Hsx {
  float H, S, min, max, d;
};

// The hue shared by both conversions, from channels 0..1.
Hsx Teinte(TColor c) {
  const float r = (c & 0xFF) / 255.0f, g = ((c >> 8) & 0xFF) / 255.0f, b = ((c >> 16) & 0xFF) / 255.0f;
  Hsx h{0, 0, std::min({r, g, b}), std::max({r, g, b}), 0};
  h.d = h.max - h.min;
  if (h.d == 0) return h;
  const float dR = ((h.max - r) / 6 + h.d / 2) / h.d;
  const float dG = ((h.max - g) / 6 + h.d / 2) / h.d;
  const float dB = ((h.max - b) / 6 + h.d / 2) / h.d;
  if (r == h.max)
    h.H = dB - dG;
  else if (g == h.max)
    h.H = 1.0f / 3 + dR - dB;
  else
    h.H = 2.0f / 3 + dG - dR;
  if (h.H < 0) h.H += 1;
  if (h.H > 1) h.H -= 1;
  return h;
}
}  // namespace UtilitairesCouleur_
}  // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(Integer ACol) {
  return {static_cast<Byte>((ACol >> 16) & 0xFF), static_cast<Byte>((ACol >> 8) & 0xFF),
          static_cast<Byte>(ACol & 0xFF), 0};
}

Integer TUtilitairesCouleur::SetRGB(Byte AR, Byte AG, Byte AB) { return AR | (AG << 8) | (AB << 16); }
Integer TUtilitairesCouleur::SetRGB(const TypeCouleurRGB& ARGB) { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, Double& ATeinte, Double& ASaturation, Double& ALuminance) {
  using namespace UtilitairesCouleur_;
  const Hsx h = Teinte(AColor);
  const float L = (h.max + h.min) / 2;
  float S = 0;
  if (h.d != 0) S = L < 0.5f ? h.d / (h.max + h.min) : h.d / (2 - h.max - h.min);
  ATeinte = N(h.H * 360);
  ASaturation = N(S * 100);
  ALuminance = N(L * 100);
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, Double& ATeinte, Double& ASaturation, Double& AValue) {
  using namespace UtilitairesCouleur_;
  const Hsx h = Teinte(AColor);
  ATeinte = N(h.H * 360);
  ASaturation = N(h.d == 0 ? 0 : h.d / h.max * 100);
  AValue = N(h.max * 100);
}

TColor TUtilitairesCouleur::HSLtoRGB(Double ATeinte, Double ASaturation, Double ALuminance) {
  using namespace UtilitairesCouleur_;
  const float S = static_cast<float>(ASaturation) / 100, L = static_cast<float>(ALuminance) / 100;
  if (S == 0) return SetRGB(Canal(L), Canal(L), Canal(L));
  const float t2 = L < 0.5f ? L * (1 + S) : (L + S) - S * L;
  const float t1 = 2 * L - t2;
  const float h = static_cast<float>(ATeinte) / 360;
  auto f = [&](float x) {
    if (x < 0) x += 1;
    if (x > 1) x -= 1;
    if (6 * x < 1) return t1 + (t2 - t1) * 6 * x;
    if (2 * x < 1) return t2;
    if (3 * x < 2) return t1 + (t2 - t1) * (2.0f / 3 - x) * 6;
    return t1;
  };
  return SetRGB(Canal(f(h + 1.0f / 3)), Canal(f(h)), Canal(f(h - 1.0f / 3)));
}

TColor TUtilitairesCouleur::HSVtoRGB(Double ATeinte, Double ASaturation, Double AValue) {
  using namespace UtilitairesCouleur_;
  const float S = static_cast<float>(ASaturation) / 100, V = static_cast<float>(AValue) / 100;
  if (S == 0) return SetRGB(Canal(V), Canal(V), Canal(V));
  float h = static_cast<float>(ATeinte) / 360 * 6;
  if (h >= 6) h = 0;  // a hue of 360 is the hue 0
  const int i = static_cast<int>(std::floor(h));
  const float f = h - static_cast<float>(i);
  const float p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
  float r, g, b;
  switch (i) {
    case 0: r = V, g = t, b = p; break;
    case 1: r = q, g = V, b = p; break;
    case 2: r = p, g = V, b = t; break;
    case 3: r = p, g = q, b = V; break;
    case 4: r = t, g = p, b = V; break;
    default: r = V, g = p, b = q; break;
  }
  return SetRGB(Canal(r), Canal(g), Canal(b));
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) {
  return ARGB.Rouge == ARGB.Vert && ARGB.Vert == ARGB.Bleu;
}
bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor) { return EstUnNiveauDeGris(GetRGB(AColor)); }

bool TUtilitairesCouleur::CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2) {
  return AC1.Rouge == AC2.Rouge && AC1.Vert == AC2.Vert && AC1.Bleu == AC2.Bleu;
}

TColor TUtilitairesCouleur::CouleurDominante(TBitmap& ABitmap) {
  std::map<TColor, Cardinal> comptes;
  TColor meilleure = 0;
  Cardinal meilleurCompte = 0;
  for (Integer y = 0; y < ABitmap.Height(); ++y) {
    const auto* ligne = reinterpret_cast<const TypeCouleurRGB*>(ABitmap.ScanLine(y));
    for (Integer x = 0; x < ABitmap.Width(); ++x) {
      const TColor c = SetRGB(ligne[x]);
      const Cardinal n = ++comptes[c];
      if (n > meilleurCompte) {
        meilleurCompte = n;
        meilleure = c;
      }
    }
  }
  return meilleure;
}

TColor TUtilitairesCouleur::DecalerSaturationLuminance(TColor AColor, Double ASaturation, Double ALuminance) {
  Double h, s, l;
  RGBtoHSL(AColor, h, s, l);
  return HSLtoRGB(h, std::clamp(s + ASaturation * 100, 0.0, 100.0), std::clamp(l + ALuminance * 100, 0.0, 100.0));
}

}  // namespace ql
