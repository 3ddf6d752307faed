// Writing texts into cells: the cell painter of the lists, centred title cells, vertical and
// slanted texts, hatching. Flags are the DT_* flags of ui/vcl/Canvas.h.
#pragma once

#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

struct TypeChaineEtCouleur {
  String Chaine;
  TColor Couleur = 0;
};

// Fills the cell with the brush, then writes the text inside the margins.
void EcrireTexteCellule(TCanvas& ACanvas, const TRect& ARect, Integer AMargeX, Integer AFlags,
                        StringView ATexte, Integer AMargeY = 0);
void EcrireTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect, Integer AMargeX, Integer AFlags,
                           StringView ATexte, Integer AMargeY = 0);
void EcrireTexteDansRect(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Integer AFlags);
void EcrireTexteCentreMultiligne(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, bool AActif);
void EcrireTexteVerticalCentre(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, bool AActif);
// A copy of the font turned by the angle (degrees, counter-clockwise); name cut at 31 characters.
TFont CreerPoliceAvecAngle(const TFont& AFont, Integer AAngle);
void EcrireTexteInclineDansRect(TCanvas& ACanvas, const TRect& ARect, Integer ADecalageX, StringView ATexte,
                                Integer AAngle, Integer ADecalageY);
void EcrireTexteIncline(TCanvas& ACanvas, StringView ATexte, Integer X, Integer AAngle, Integer Y);
void HachurerRect(TCanvas& ACanvas, const TRect& ARect, Integer APas, TColor ACouleur1, TColor ACouleur2);

namespace EcritureCellules {
// The rectangle a centred multi-line text of that size is written in (a is 1 when active).
TRect RectangleCentreMultiligne(const TRect& ARect, Integer ALargeurTexte, Integer AHauteurTexte, bool AActif);
}  // namespace EcritureCellules

}  // namespace ql
