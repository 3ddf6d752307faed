// The workspace bar as the display engine sees it: the control that shows one tab per visible
// node of a collection. The drawn control derives from it.
#pragma once

#include <vector>

#include "platform/rtl/String.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TObjetAffichage;

class TOvControleCollectionAffichage {
 public:
  virtual ~TOvControleCollectionAffichage() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool AValeur) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool AValeur) = 0;
  // Activates the node of the address; the node activated, or nil.
  virtual TObjetAffichage* ActiverAdresse(StringView AAdresse, bool AForcer) = 0;
  // Brings the tabs back in line with the collection: rebuilt, or only the current one brought
  // forward with its activation fired again.
  virtual void Resynchroniser(bool AReconstruire) = 0;
  // Rearranges the tabs.
  virtual void Reorganiser() = 0;
  virtual void Repeindre() = 0;
  // The window control that holds the bar (for the settings engine's walk up to its form).
  virtual class TControle* Controle() { return nullptr; }
};

}  // namespace ql

namespace ql {

class TCollectionAffichage;

// The tab bars' rules that need no window: widths, caption mode, places, caption positions,
// the tabs a collection gets, the hover delay of the popup menu and the walk of an address.
namespace OvControleCollectionAffichage {

// The bars' settings (the workspace bar's values by default).
struct TReglagesOnglets {
  Integer Chevauchement = 5;
  Integer HauteurOnglet = 20;
  Integer MargeTexte = 10;
  Integer RayonCourbure = 13;
};
// The strip's values.
TReglagesOnglets ReglagesBandeau();

// A workspace tab's width for a caption width: caption + margin + radius, at least 40.
Integer LargeurOnglet(Integer ALargeurTexte, const TReglagesOnglets& AReglages);
// A strip tab's width with c visible displays: current and enabled, base + 18c (+ 10c + 10 when
// c > 0); otherwise the larger of the base and radius + 2 margins + 7c - 2.
Integer LargeurOngletBandeau(Integer ALargeurTexte, bool ACourantActif, Integer ANombreAffichages,
                             const TReglagesOnglets& AReglages);
// 0 (full captions) when 8 + the widths of mode 0 less the overlaps fit in the control, else 1.
Byte ModeLibelle(const std::vector<Integer>& ALargeursMode0, Integer AChevauchement, Integer ALargeurControle);
// The left edge of each tab, in collection order: from 8 rightwards, or from width - 8
// leftwards (the last node's tab rightmost), each overlapping its neighbour.
std::vector<Integer> PositionsOnglets(const std::vector<Integer>& ALargeurs, Integer AChevauchement,
                                      bool AAlignementDroite, Integer ALargeurControle);
// Where a workspace tab draws its caption.
TPoint PositionTexte(Integer AHauteur, Integer AHauteurTexte, const TReglagesOnglets& AReglages);
// Where a strip tab draws it (lower when the tab has displays, by current and enabled state).
TPoint PositionTexteBandeau(Integer AHauteur, Integer AHauteurTexte, bool ACourantActif, bool AAvecAffichages,
                            const TReglagesOnglets& AReglages);
// The caption of a node in the popup menu: its caption, or its identifier followed by
// " Oubli de la description !".
String LibelleMenu(const TObjetAffichage* ANoeud);

// Whether a pixel of a tab (its own coordinates) lies in its shape: a workspace tab is the
// rectangle (0, 0, W - R, H) joined with the ellipse (W - 2R, 0, W, 2H), its right end rounded
// over the whole height; a strip tab (AOngletBandeau) the rectangle joined with the ellipse
// (W - 2R, 0, W, 2R) and, when R < H, the rectangle (W - R, R, W, H): only its top-right corner
// rounded.
bool DansForme(TPoint APoint, Integer ALargeur, Integer AHauteur, Integer ARayon, bool AOngletBandeau);
// Whether a point (the tab's coordinates) lies in the 5-pixel band under a strip tab.
bool DansZoneMenuBandeau(TPoint APoint, Integer ALargeur, Integer AHauteur);
// Whether a strip tab holds a point: when current, its caption part only (text width + margin +
// radius, at least 40, over the tab's height); otherwise its shape.
bool ContientOngletBandeau(TPoint APoint, Integer ALargeur, Integer AHauteur, Integer ALargeurTexte, bool ACourant,
                           const TReglagesOnglets& AReglages);

// The nodes that get a tab, from the collection's last to its first visible node. When the
// control is enabled and the collection has no usable current node (none, invisible or
// disabled), the last visible node becomes current.
std::vector<TObjetAffichage*> NoeudsAvecOnglet(TCollectionAffichage* ACollection, bool AControleActif);

// The node an address activates from the nodes of a bar (first part: a node of the
// collection; then one part per level, the current child when a part names none). Nil when the
// first node is current and AForcer is false, or when no node has that identifier. AAvecParents
// tells whether the target must be activated with its ancestors (it is off the current path).
TObjetAffichage* CibleAdresse(TCollectionAffichage* ACollection, StringView AAdresse, bool AForcer,
                              bool& AAvecParents);

// The popup delay of a hovered tab: examined every 100 ms, the menu opens at the tick that
// finds 1500 ms elapsed (the sixteenth), at once when a menu closed less than 1500 ms before.
class TSurvolOnglet {
 public:
  static constexpr Integer Intervalle = 100;
  static constexpr Integer Delai = 1500;
  // The pointer entered a tab: the count starts again.
  void Entrer() { FEcoule = 0; }
  // One tick with the pointer inside the tab, at AMaintenant (ms); true when the menu opens.
  bool Tic(Int64 AMaintenant);
  // A menu closed at that moment (ms).
  void MenuFerme(Int64 AMaintenant) {
    FFermeture = AMaintenant;
    FAvecFermeture = true;
  }
  Integer Ecoule() const { return FEcoule; }

 private:
  Integer FEcoule = 0;
  Int64 FFermeture = 0;
  bool FAvecFermeture = false;
};

}  // namespace OvControleCollectionAffichage

}  // namespace ql
