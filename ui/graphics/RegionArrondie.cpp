#include "ui/graphics/RegionArrondie.h"

#include <QRegion>

#include <algorithm>

namespace ql {

bool TRegionArrondie::Contient(Integer x, Integer y) const {
  for (const TRect& c : Carres)
    if (c.Contient({x, y})) return true;
  if (!Boite.Contient({x, y})) return false;
  const double e = Ellipse / 2.0;
  if (e <= 0) return true;
  // Only the corner boxes are cut: test against the ellipse of the corner the pixel falls in.
  const double px = x + 0.5, py = y + 0.5;
  const double cx = px < Boite.Left + e ? Boite.Left + e : px > Boite.Right - e ? Boite.Right - e : px;
  const double cy = py < Boite.Top + e ? Boite.Top + e : py > Boite.Bottom - e ? Boite.Bottom - e : py;
  if (cx == px || cy == py) return true;
  const double dx = (px - cx) / e, dy = (py - cy) / e;
  return dx * dx + dy * dy <= 1.0;
}

namespace RegionArrondie {

TRegionArrondie RectangleArrondi(const TRect& ABoite, Integer AEllipse) { return {ABoite, AEllipse, {}}; }

QRegion VersQRegion(const TRegionArrondie& ARegion) {
  Integer droite = ARegion.Boite.Right, bas = ARegion.Boite.Bottom;
  for (const TRect& c : ARegion.Carres) {
    droite = std::max(droite, c.Right);
    bas = std::max(bas, c.Bottom);
  }
  QRegion r;
  // Row by row, one rectangle per run of pixels inside.
  for (Integer y = 0; y < bas; ++y)
    for (Integer x = 0; x < droite;) {
      if (!ARegion.Contient(x, y)) {
        ++x;
        continue;
      }
      const Integer debut = x;
      while (x < droite && ARegion.Contient(x, y)) ++x;
      r += QRect(debut, y, x - debut, 1);
    }
  return r;
}

}  // namespace RegionArrondie
}  // namespace ql
