// Small drawing, sizing and text routines shared by the program's controls, lists, title bars,
// menus and screens. Shortening texts and paths is the program's own rule (not the toolkit's
// elision): both go through a text measurer, so they are checked without a screen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TBitmap;
class TButton;
class TComboBox;
class TControle;

// The width of a text in pixels, as a canvas measures it.
using TMesureTexte = std::function<Integer(StringView)>;

class TOvRetaillageObjet {
 public:
  TOvRetaillageObjet() = delete;
  static Integer LargeurTexteSelonPolice(const TFont& AFont, StringView ATexte);
  static Integer HauteurTexteSelonPolice(const TFont& AFont, StringView ATexte);
  // With the house style: "Arial" 8 regular, height 26, width text + 30 but at least 75;
  // without: the text's width in the button's font, no margin.
  static void RetaillerBoutonPourTexte(TButton* ABouton, StringView ATexte, bool ASelonCharte);
  static void RetaillerComboFonctionContenu(TComboBox* ACombo, bool ASelonCharte);
  // The sizes alone, for the two routines above.
  static TSize TailleBoutonPourTexte(Integer ALargeurTexte, Integer AHauteurActuelle, bool ASelonCharte);
  static Integer LargeurCombo(Integer ALargeurTexteEdition, bool AAucuneSelection,
                              const std::vector<Integer>& ALargeursItems);
};

// One vertex of a gradient: its place and its colour index.
struct TSommetDegrade {
  Integer X = 0;
  Integer Y = 0;
  bool operator==(const TSommetDegrade&) const = default;
};

class TOvDessinerObjet {
 public:
  TOvDessinerObjet() = delete;
  // Paints the parent's background (and with APaint its own painting, not its other
  // children) under the control, in the control's coordinates.
  static void DoTrans(TCanvas& ACanvas, TControle* AControl, bool APaint);
  // N colours (at least 2) over N - 1 bands; EZeroDivide with fewer, as the division says.
  static void DrawGradient(TCanvas& ACanvas, const TRect& ARect, const std::vector<TColor>& AColors,
                           bool AHorizontal);
  static std::vector<TSommetDegrade> SommetsDegrade(const TRect& ARect, Integer ANombre, bool AHorizontal);
  // Slanted stripes: ERangeError for a rectangle with a negative top or left, or a bottom <= 0.
  static void DessinerHachures(TBitmap& ABitmap, const TRect& ARect, Cardinal AEspacement,
                               Cardinal AEpaisseur, TColor ACouleur);
};

class TOvEcrireTexte {
 public:
  TOvEcrireTexte() = delete;
  static void AfficherChaineDansCanvas(TCanvas& ACanvas, const TRect& ARect, StringView AText, Word AFormat);
  // The rectangle and flags a text of that width is drawn with: too wide to be centred, it is
  // narrowed by 3 pixels a side and starts at the left (kept centred when asked and the text
  // wraps); single line unless it wraps; ampersands always drawn as they are.
  static void PreparerAffichage(TRect& ARect, Cardinal& AFormat, Integer ALargeurTexte,
                                bool ACentreSiRetourLigne = false);
  static String DoublerEperluette(StringView ACaption);
  // Nothing without a canvas; the measurer form serves the canvas form.
  static void Truncate(String& AChaine, TCanvas* ACanvas, Integer ATaille, StringView AStrAAjouterSiDepassement);
  static void Truncate(String& AChaine, const TMesureTexte& AMesure, Integer ATaille,
                       StringView AStrAAjouterSiDepassement);
  static String TruncatePath(StringView APath, TCanvas* ACanvas, Integer ATaille);
  static String TruncatePath(StringView APath, const TMesureTexte& AMesure, Integer ATaille);
};

struct IRestaureCanvas : virtual IInterface {
  QL_INTERFACE(IRestaureCanvas, "{05A630E5-1371-4BED-8EF6-F5B6056D2B86}")
  virtual void Restaure(TCanvas& ACanvas) = 0;
};

// The font, pen and brush of a canvas and its painter's state, put back by Restaure (releasing
// the object restores nothing).
class TOvSauvegardeCanvas : public TObjetInterfacable, public IRestaureCanvas {
  QL_CLASS(TOvSauvegardeCanvas, TObjetInterfacable)

 public:
  explicit TOvSauvegardeCanvas(TCanvas& ACanvas);
  void Restaure(TCanvas& ACanvas) override;

 private:
  TFont FFont;
  TPen FPen;
  TBrush FBrush;
  Integer FSaveDC = 0;
};

// The control's bounds in screen coordinates.
TRect RectangleEcranControle(TControle* AControl);

}  // namespace ql
