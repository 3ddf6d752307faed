#include "ui/dialogs/OvFormArrondie.h"

#include <algorithm>
#include <cstdlib>

namespace ql::OvFormArrondie {

Integer BorderWidthMinimal(Integer ABorderWidth, Integer ALargeurBordure, Integer ARayon) {
  // 0.3 × radius in whole arithmetic, a half to the even number.
  const Integer dixiemes = 3 * ARayon;
  Integer arrondi = dixiemes / 10;
  const Integer reste = dixiemes % 10;
  if (reste > 5 || (reste == 5 && arrondi % 2 != 0)) ++arrondi;
  return std::max(ABorderWidth, ALargeurBordure + arrondi);
}

Integer HauteurTitre(bool AAvecTitre, Integer AHauteurBandeau) {
  return AAvecTitre ? AHauteurBandeau + 4 : 0;
}

Integer HauteurFenetre(Integer AClientHeight, Integer ABorderWidth, bool AAvecTitre,
                       Integer AHauteurBandeau) {
  return AClientHeight + 2 * ABorderWidth + HauteurTitre(AAvecTitre, AHauteurBandeau);
}

TRect RectangleTitre(Integer ABorderWidth, Integer ALargeurBandeau, Integer AHauteurBandeau) {
  return Rect(4 - ABorderWidth, -AHauteurBandeau - ABorderWidth, ALargeurBandeau - ABorderWidth + 4,
              -ABorderWidth);
}

TRect PlaceBandeau(Integer ABorderWidth, Integer AHauteurBandeau, Integer ALargeurForme) {
  return Bounds(4 - ABorderWidth, -AHauteurBandeau - ABorderWidth, ALargeurForme - 8,
                AHauteurBandeau);
}

TRect RectanglePoignee(const TRect& AClient, Integer ABorderWidth, bool AVScroll, bool AHScroll,
                       Integer ALargeurScroll, Integer AHauteurScroll) {
  const Integer droite = AClient.Right + (AVScroll ? ALargeurScroll : 0) + 2 * ABorderWidth;
  const Integer bas = AClient.Bottom + (AHScroll ? AHauteurScroll : 0) + 2 * ABorderWidth;
  return Rect(droite - ALargeurScroll, bas - AHauteurScroll, droite, bas);
}

Integer CodeZone(const TEtatTestZone& AEtat, TPoint APoint, Integer ADefaut) {
  Integer code = ADefaut;
  if (!AEtat.Conception && AEtat.AvecTitre && AEtat.RectTitre.Contient(APoint))
    code = AEtat.SurBoutonTitre ? HTBORDER : HTOBJECT;
  if (AEtat.Resizeable) {
    const Integer x = APoint.X, y = APoint.Y;
    const Integer t = AEtat.BandeauVisible ? AEtat.HauteurBandeau + 4 : 0;
    const Integer haut = AEtat.BandeauVisible ? AEtat.HauteurBandeau + 8 : 0;
    if (AEtat.Poignee.Contient(APoint)) code = HTBOTTOMRIGHT;
    else if (std::abs(t + y - AEtat.HauteurForme) <= 7) code = HTBOTTOM;
    else if (std::abs(x - AEtat.LargeurForme) <= 7) code = HTRIGHT;
    else if (std::abs(haut + y) < 8) code = HTTOP;
    else if (std::abs(x) < 8) code = HTLEFT;
  }
  return code;
}

Integer PourcentageEchelle(Integer ALargeurTravail, Integer AHauteurTravail, Integer ALargeurForme,
                           Integer AHauteurForme) {
  if (ALargeurForme <= 0 || AHauteurForme <= 0) return 100;
  const Integer p = std::min(ALargeurTravail * 100 / ALargeurForme, AHauteurTravail * 100 / AHauteurForme);
  return std::min(p, 100);
}

}  // namespace ql::OvFormArrondie
