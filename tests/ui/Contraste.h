// Whether a caption in a rendered picture can be read: the zone given (where a caption is drawn)
// is cut into strips three pixels wide; in each strip the background is its most frequent
// colour and the caption's pixel the one that differs most from it. A strip where something
// stands out holds caption; it reads when that pixel contrasts at least 4.5:1 with its
// background. No pixel contrasts more than the caption's colour does, but anti-aliased strokes
// of small text often cover no pixel whole: a caption reads when most strips of its zone hold
// caption and at least one in three of those read. White on white holds nothing, a caption over
// a gradient it vanishes into holds half of it, a caption of a colour under 4.5:1 never reads.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QtMath>

#include <algorithm>
#include <map>
#include <string>

#include "ui/vcl/Couleurs.h"

namespace ql::essais {

struct TContrasteLegende {
  int Bandes = 0;         // strips in the zone
  int BandesTexte = 0;    // strips where something stands out of the background
  int BandesLisibles = 0; // of those, strips whose caption pixel reads
  double Minimum = 21;    // the weakest contrast among the strips holding caption
  bool Lisible() const { return Bandes > 0 && BandesTexte * 10 >= Bandes * 6 && BandesLisibles * 3 >= BandesTexte; }
};

inline TColor CouleurDePixel(QRgb p) { return Couleurs::RGB(qRed(p), qGreen(p), qBlue(p)); }

inline TContrasteLegende MesurerContraste(const QImage& AImage, QRect AZone) {
  const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
  // The zone is in the control's coordinates; a picture grabbed at a higher resolution (192 dpi)
  // holds that many more pixels per point.
  const qreal echelle = AImage.devicePixelRatio();
  const QRect pixels(qFloor(AZone.left() * echelle), qFloor(AZone.top() * echelle),
                     qCeil(AZone.width() * echelle), qCeil(AZone.height() * echelle));
  const QRect zone = pixels.intersected(image.rect());
  TContrasteLegende m;
  constexpr int largeur = 3;
  for (int x0 = zone.left(); x0 + largeur - 1 <= zone.right(); x0 += largeur) {
    std::map<QRgb, int> compte;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = x0; x < x0 + largeur; ++x) ++compte[image.pixel(x, y) & 0xFFFFFF];
    const QRgb fond = std::max_element(compte.begin(), compte.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                      })->first;
    double meilleur = 1;
    for (const auto& [couleur, n] : compte)
      meilleur = std::max(meilleur, Couleurs::Contraste(CouleurDePixel(couleur), CouleurDePixel(fond)));
    ++m.Bandes;
    if (meilleur < 1.5) continue;  // nothing stands out
    ++m.BandesTexte;
    m.Minimum = std::min(m.Minimum, meilleur);
    if (meilleur >= Couleurs::ContrasteLisible) ++m.BandesLisibles;
  }
  return m;
}

// Checks a caption's zone; the message names the picture and the figures.
inline void AttendreLisible(const QImage& AImage, QRect AZone, const std::string& ANom) {
  const TContrasteLegende m = MesurerContraste(AImage, AZone);
  EXPECT_TRUE(m.Lisible()) << ANom << ": " << m.BandesTexte << " strips of " << m.Bandes << " hold caption, "
                           << m.BandesLisibles << " read (weakest contrast " << m.Minimum << ":1)";
}

}  // namespace ql::essais
