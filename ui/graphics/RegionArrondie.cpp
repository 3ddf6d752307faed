#include "ui/graphics/RegionArrondie.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

#include "ui/vcl/Canvas.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace {
namespace RegionArrondie_ {
// The pixel's centre inside the triangle (edges included), whatever its orientation.
bool DansTriangle(const std::array<TPoint, 3>& t, double px, double py) {
  auto cote = [&](const TPoint& a, const TPoint& b) { return (b.X - a.X) * (py - a.Y) - (b.Y - a.Y) * (px - a.X); };
  const double d1 = cote(t[0], t[1]), d2 = cote(t[1], t[2]), d3 = cote(t[2], t[0]);
  const bool negatif = d1 < 0 || d2 < 0 || d3 < 0, positif = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negatif && positif);
}
}  // namespace RegionArrondie_
}  // namespace

bool TRegionArrondie::Contient(Integer x, Integer y) const {
  for (const TRect& c : Carres)
    if (c.Contient({x, y})) return true;
  for (const auto& t : Triangles)
    if (RegionArrondie_::DansTriangle(t, x + 0.5, y + 0.5)) return true;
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

TRegionArrondie RectangleArrondi(const TRect& ABoite, Integer AEllipse) {
  TRegionArrondie r;
  r.Boite = ABoite;
  r.Ellipse = AEllipse;
  return r;
}

TRegionArrondie MenuPlat(Integer ALargeur, Integer AHauteur, Integer ARayon) {
  TRegionArrondie r = RectangleArrondi(Rect(0, 0, ALargeur, AHauteur), 2 * ARayon);
  r.Carres.push_back(Rect(0, 0, ARayon, ARayon));
  return r;
}

QRegion VersQRegion(const TRegionArrondie& ARegion) {
  Integer droite = ARegion.Boite.Right, bas = ARegion.Boite.Bottom;
  for (const TRect& c : ARegion.Carres) {
    droite = std::max(droite, c.Right);
    bas = std::max(bas, c.Bottom);
  }
  for (const auto& t : ARegion.Triangles)
    for (const TPoint& p : t) {
      droite = std::max(droite, p.X + 1);
      bas = std::max(bas, p.Y + 1);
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

void Encadrer(TCanvas& ACanvas, const TRegionArrondie& ARegion, TColor ACouleur, Integer ALargeur) {
  QPainter* p = ACanvas.Painter();
  if (!p) return;
  const QColor couleur = PontQt::VersQColor(ACouleur);
  TRect boite = ARegion.Boite;
  for (const TRect& c : ARegion.Carres)
    boite = Rect(std::min(boite.Left, c.Left), std::min(boite.Top, c.Top), std::max(boite.Right, c.Right),
                 std::max(boite.Bottom, c.Bottom));
  for (const auto& t : ARegion.Triangles)
    for (const TPoint& q : t)
      boite = Rect(std::min(boite.Left, q.X), std::min(boite.Top, q.Y), std::max(boite.Right, q.X + 1),
                   std::max(boite.Bottom, q.Y + 1));
  for (Integer y = boite.Top; y < boite.Bottom; ++y)
    for (Integer x = boite.Left; x < boite.Right; ++x) {
      if (!ARegion.Contient(x, y)) continue;
      bool bord = false;
      for (Integer k = 1; k <= ALargeur && !bord; ++k)
        bord = !ARegion.Contient(x - k, y) || !ARegion.Contient(x + k, y) || !ARegion.Contient(x, y - k) ||
               !ARegion.Contient(x, y + k);
      if (bord) p->fillRect(x, y, 1, 1, couleur);
    }
}

}  // namespace RegionArrondie
}  // namespace ql
