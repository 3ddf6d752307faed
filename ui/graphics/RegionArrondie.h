// A rounded region as the platform builds it: a rounded rectangle whose corner ellipses are
// E x E, united with squares. Headless (a pixel test), turned into a window mask for Qt.
#pragma once

#include <array>
#include <vector>

#include "platform/rtl/Graphics.h"
#include "ui/vcl/Geometrie.h"

class QRegion;

namespace ql {
class TCanvas;
}

namespace ql {

struct TRegionArrondie {
  TRect Boite;          // right and bottom edges outside, as the platform's rectangles
  Integer Ellipse = 0;  // width and height of each corner ellipse
  std::vector<TRect> Carres;
  // Triangles united with the region (a balloon's tail).
  std::vector<std::array<TPoint, 3>> Triangles;
  bool Vide() const { return Boite.EstVide(); }
  // Whether the pixel (x, y) is inside the region.
  bool Contient(Integer x, Integer y) const;
};

namespace RegionArrondie {
// The rounded rectangle over ABoite with corner ellipses AEllipse, with nothing added.
TRegionArrondie RectangleArrondi(const TRect& ABoite, Integer AEllipse);
// The region as a Qt region (for a window mask); pixels tested one by one.
QRegion VersQRegion(const TRegionArrondie& ARegion);
// The shape of a flat menu window of that size: rounded corners of radius ARayon, the top-left
// one square (it sits under the menu bar or the point clicked).
TRegionArrondie MenuPlat(Integer ALargeur, Integer AHauteur, Integer ARayon);
// Frames the region in the colour: its pixels within ALargeur of its edge.
void Encadrer(TCanvas& ACanvas, const TRegionArrondie& ARegion, TColor ACouleur, Integer ALargeur);
}  // namespace RegionArrondie

}  // namespace ql
