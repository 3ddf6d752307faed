// Geometry of the rounded forms: the title band drawn above the client area, the border width,
// the hit codes of the title and the edges, and the scaling that fits a form to the screen.
#pragma once

#include "platform/rtl/String.h"
#include "ui/vcl/Geometrie.h"

namespace ql::OvFormArrondie {

// Hit codes of the window system.
inline constexpr Integer HTCLIENT = 1;
inline constexpr Integer HTLEFT = 10;
inline constexpr Integer HTRIGHT = 11;
inline constexpr Integer HTTOP = 12;
inline constexpr Integer HTBOTTOM = 15;
inline constexpr Integer HTBOTTOMRIGHT = 17;
inline constexpr Integer HTBORDER = 18;
inline constexpr Integer HTOBJECT = 19;

inline constexpr Integer LargeurInitiale = 424;
inline constexpr Integer HauteurInitiale = 211;
inline constexpr Integer RayonInitial = 8;
inline constexpr Integer LargeurBordureInitiale = 2;
inline constexpr Integer BorderWidthInitial = 4;

// The border width kept: at least the outline's border width + 0.3 × radius, rounded to the
// nearest whole number, a half to the even one.
Integer BorderWidthMinimal(Integer ABorderWidth, Integer ALargeurBordure, Integer ARayon);
// How far the client area lies below the window's top inner edge: band height + 4 with a title.
Integer HauteurTitre(bool AAvecTitre, Integer AHauteurBandeau);
// The window's height for a client height (border on both sides, the title above).
Integer HauteurFenetre(Integer AClientHeight, Integer ABorderWidth, bool AAvecTitre,
                       Integer AHauteurBandeau);
// The band's rectangle in client coordinates (above the client area).
TRect RectangleTitre(Integer ABorderWidth, Integer ALargeurBandeau, Integer AHauteurBandeau);
// The band's bounds in client coordinates when the form is laid out (width: form width − 8).
TRect PlaceBandeau(Integer ABorderWidth, Integer AHauteurBandeau, Integer ALargeurForme);
// The size grip: the bottom-right square of scroll-bar size of the client rectangle extended
// by the visible scroll bars and twice the border width.
TRect RectanglePoignee(const TRect& AClient, Integer ABorderWidth, bool AVScroll, bool AHScroll,
                       Integer ALargeurScroll, Integer AHauteurScroll);

struct TEtatTestZone {
  bool Conception = false;
  bool AvecTitre = true;
  bool BandeauVisible = true;
  Integer HauteurBandeau = 22;
  TRect RectTitre;           // client coordinates
  bool SurBoutonTitre = false;  // the point is over a visible flat image button of the band
  bool Resizeable = false;
  TRect Poignee;             // client coordinates
  Integer LargeurForme = LargeurInitiale;
  Integer HauteurForme = HauteurInitiale;
};
// The hit code of a client point after the class library's answer ADefaut.
Integer CodeZone(const TEtatTestZone& AEtat, TPoint APoint, Integer ADefaut);

// The percentage by which a shown form is scaled to fit the work area; 100 when it fits.
Integer PourcentageEchelle(Integer ALargeurTravail, Integer AHauteurTravail, Integer ALargeurForme,
                           Integer AHauteurForme);

}  // namespace ql::OvFormArrondie
