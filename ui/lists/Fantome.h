// The ghost: a small borderless window on top of every other that follows the mouse (a dragged
// row, a title hint, a week-domain selection), and the program's own cursor set.
#pragma once

#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TFantome : public TControle {
  QL_CLASS(TFantome, TControle)

 public:
  explicit TFantome(TComposant* AOwner);
  ~TFantome() override;

  bool AvecPointe = false;
  bool SansCadre = false;
  bool Arrondi = false;
  bool PointeADroite = false;
  bool RegionAReconstruire = true;
  bool AncreEnBas = false;
  String Caption;
  TColor Color = clBtnFace;
  TFont Police;  // the canvas font

  void FormCreate();
  void FormResize();
  // Paints on the canvas and resizes to the text as the style asks.
  void FormPaint(TCanvas& ACanvas);
  void Show();
  void Hide();
  void BringToFront();
  // The window region for the size and pointer (rounded style).
  TRegionArrondie Region() const;
  // Corner radius: 16, or the smaller side when the window is smaller than that.
  static Integer Rayon(Integer ALargeur, Integer AHauteur);
};

namespace Fantome {

// Where a ghost goes for a screen point: its top-left corner, width and pointer side.
struct TPlacement {
  TPoint Position;
  Integer Largeur = 0;
  bool PointeADroite = false;
};
// AZone is the monitor holding the point (rounded style) or the whole desktop (classic style);
// ALargeurTexte the widest line of the text (rounded) or the text width (classic).
TPlacement Calculer(const TRect& AZone, TPoint P, Integer ALargeurTexte, Integer AHauteur, bool AArrondi,
                    bool AAvecPointe, bool ASansCadre, bool AAjuster);

// The monitor holding a screen point and the whole desktop (replaceable in tests).
using TZoneEcran = TRect (*)(TPoint P, bool AMoniteur);
TZoneEcran DefinirZoneEcran(TZoneEcran AZone);

}  // namespace Fantome

void CreerFantomeSelection(TFantome*& AFantome, Integer ATop, Integer ABottom, bool AArrondi, const TFont& AFont);
void PlacerFantome(TFantome* AFantome, TPoint APoint, bool AAjuster);
void PlacerEtColorerFantome(TFantome* AFantome, TPoint AEcran, TPoint ADansListe, Integer AHauteurListe,
                            Integer ALargeurListe);
Integer LargeurTexteMultiligne(const TCanvas* ACanvas, StringView ATexte);
void LibererFantome(TFantome*& AFantome);

// The program's cursors by index, as the lists and screens refer to them.
namespace CurseursProgramme {
inline constexpr Integer NombreCurseurs = 35;
// The resource name of the cursor of an index (1..35), empty otherwise.
String NomRessource(Integer AIndex);
// Loads the cursors found in the resources into the cursor table; answers how many were loaded.
Integer Installer();
}  // namespace CurseursProgramme

}  // namespace ql
