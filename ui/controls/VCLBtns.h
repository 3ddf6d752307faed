// The speed button of the program's frames: glyph and caption placed independently (each with
// its own side and margins), a caption that may wrap and be aligned, a frame of two bevels of
// chosen colours and widths with an optional single border, a background by state, and the
// dialog's default or cancel part with a modal result. The placing of glyph and caption is a
// plain function tested without a window.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/vcl/Clavier.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TBitmap;
class TCanvas;
class TGraphic;

enum class TTymButtonLayout : Byte { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TTymButtonAlign : Byte { baLeft, baRight, baTop, baBottom, baCenter };
enum class TTymButtonState : Byte { bsUp, bsDisabled, bsDown, bsExclusive };

namespace VCLBtns {
struct TDispositionBouton {
  TRect Glyphe;
  TRect Texte;
};
// The caption's size when laid out inside a rectangle (its wrap and alignment applied).
using TMesureTexte = std::function<TSize(const TRect& AZone)>;
struct TParametresDisposition {
  TRect Zone;          // the drawing rectangle
  TSize Glyphe;        // 0 x 0 without glyph
  bool AvecTexte = false;
  TTymButtonAlign GlyphAlign = TTymButtonAlign::baCenter;
  TTymButtonAlign CaptionAlign = TTymButtonAlign::baCenter;
  TTymButtonLayout Layout = TTymButtonLayout::blGlyphLeft;
  Integer Spacing = 4;
  Integer GlyphHorizMargin = -1, GlyphVertMargin = -1;
  Integer CaptionHorizMargin = -1, CaptionVertMargin = -1;
  Integer Decalage = 0;  // the down and exclusive states' offset
};
TDispositionBouton Disposer(const TParametresDisposition& AParametres, const TMesureTexte& AMesurer);
// The number of images of a glyph strip: its width over its height when that is a whole 1 to 4,
// else 1.
Integer NombreImagesGlyphe(Integer ALargeur, Integer AHauteur);
// The state's image of a glyph strip (the up image when the strip has none for the state),
// transparent in ATransparente. A disabled state without its own image is the up image
// embossed: its opaque pixels in the highlight colour one pixel right and down, then in the
// shadow colour in place (the image is then one pixel wider and higher).
void ImageEtat(const TBitmap& ABande, Integer ANumGlyphs, TTymButtonState AEtat, TColor ATransparente,
               TBitmap& AImage);
}  // namespace VCLBtns

// Glyph images of one size, shared by every speed button that draws images of that size. A
// deleted image's place is reused by the next one added.
class TGlyphList {
 public:
  TGlyphList(Integer AWidth, Integer AHeight);
  ~TGlyphList();
  TGlyphList(const TGlyphList&) = delete;
  TGlyphList& operator=(const TGlyphList&) = delete;
  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }
  // A copy of the image (of the list's size), transparent in AMaskColor; answers its index.
  Integer AddMasked(const TBitmap& AImage, TColor AMaskColor);
  void Delete(Integer AIndex);
  void Draw(TCanvas& ACanvas, Integer X, Integer Y, Integer AIndex) const;
  // The images held (freed places not counted).
  Integer Count() const { return FCount; }
  // The glyphs holding the list (given out by the cache and not yet returned).
  Integer Users() const { return FUsers; }

 private:
  friend class TGlyphCache;
  Integer FWidth, FHeight;
  Integer FCount = 0, FUsers = 0;
  std::vector<Possede<TBitmap>> FImages;  // null: a free place
};

// The process's glyph lists, one per size. A list is freed when its last user returns it.
class TGlyphCache {
 public:
  TGlyphCache();
  ~TGlyphCache();
  TGlyphCache(const TGlyphCache&) = delete;
  TGlyphCache& operator=(const TGlyphCache&) = delete;
  // The list of that size (made when there is none), with one more user.
  TGlyphList* GetList(Integer AWidth, Integer AHeight);
  void ReturnList(TGlyphList* AList);
  bool Empty() const { return FListes.empty(); }
  Integer ListCount() const { return static_cast<Integer>(FListes.size()); }

 private:
  std::vector<std::unique_ptr<TGlyphList>> FListes;
};

namespace VCLBtns {
// The cache shared by the speed buttons: made with the first button, freed with the last one
// (null while no button exists).
TGlyphCache* GlyphCache();
}  // namespace VCLBtns

class TTymSpeedButton : public TGraphicControl {
  QL_CLASS(TTymSpeedButton, TGraphicControl)

 public:
  explicit TTymSpeedButton(TComposant* AOwner);
  ~TTymSpeedButton() override;

  TTymButtonAlign GlyphAlign = TTymButtonAlign::baCenter;
  TTymButtonAlign CaptionAlign = TTymButtonAlign::baCenter;
  TAlignment CaptionAlignment = TAlignment::taLeftJustify;
  bool WordWrap = false;
  bool WithFontDisabled = true;
  bool Transparent = true;
  bool Flat = false;
  TColor ColorBtnUp = clBtnFace, ColorBtnDisabled = clBtnFace, ColorBtnDown = clBtnFace, ColorBtnExclusive = clBtnFace;
  TBorderStyle BorderStyle = TBorderStyle::bsSingle;
  TColor BevelOuterLightColor = clBtnHighlight, BevelOuterShadowColor = clBtnShadow;
  Integer BevelOuterWidth = 1;
  TColor BevelInnerLightColor = clBtnHighlight, BevelInnerShadowColor = clBtnShadow;
  Integer BevelInnerWidth = 0;
  Integer Spacing = 4;
  TTymButtonLayout Layout = TTymButtonLayout::blGlyphLeft;
  TModalResult ModalResult = TModalResult::mrNone;
  Integer GroupIndex = 0;
  bool AllowAllUp = false;

  Integer CaptionHorizMargin() const { return FMarges[0]; }
  void SetCaptionHorizMargin(Integer AValeur) { SetMarge(0, AValeur); }
  Integer CaptionVertMargin() const { return FMarges[1]; }
  void SetCaptionVertMargin(Integer AValeur) { SetMarge(1, AValeur); }
  Integer GlyphHorizMargin() const { return FMarges[2]; }
  void SetGlyphHorizMargin(Integer AValeur) { SetMarge(2, AValeur); }
  Integer GlyphVertMargin() const { return FMarges[3]; }
  void SetGlyphVertMargin(Integer AValeur) { SetMarge(3, AValeur); }
  Integer NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(Integer AValeur);
  // A copy of the strip; its width over its height gives the number of images.
  void SetGlyph(const TGraphic* AGlyphe);
  TBitmap* Glyph() const { return FGlyphe.get(); }
  TColor GlyphTransparentColor() const { return FCouleurTransparente; }
  void SetGlyphTransparentColor(TColor ACouleur);
  bool Default() const { return FDefault; }
  void SetDefault(bool AValeur);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool AValeur);
  bool Down() const { return FDown; }
  void SetDown(bool AValeur);
  void SetCaption(StringView ATexte);

  TTymButtonState Etat() const;
  // Whether the raised frame shows (never in flat mode unless the mouse is over it).
  bool CadreVisible() const;
  bool Survole() const { return FSurvol; }
  // The placing for the current size, state, glyph and caption.
  VCLBtns::TDispositionBouton Disposition();
  // The form's dialog keys: Enter clicks a default button, Escape a cancel button, without
  // Shift, Ctrl or Alt, when enabled; answers whether the key was taken.
  bool ToucheDialogue(Word AKey, TShiftState AShift);

  void Paint() override;
  void Click() override;
  // A grouped button that is down answers double clicks.
  void DblClick() override;
  std::function<void(TObject*)> OnDblClick;
  void MouseEnter() override;
  void MouseLeave() override;
  // A press holds the button down while the mouse stays over it (dragging); moving off shows it
  // up again, moving back down; the release over it clicks.
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseMove(Integer X, Integer Y) override;
  void MouseUp(TMouseButton AButton, Integer X, Integer Y) override;
  bool Glisse() const { return FPresse; }
  // The state's images are made again (disabled one embossed) before the repaint; a disabled
  // button stops dragging.
  void EnabledChanged() override;
  String TexteAction() const override { return Caption; }
  void SetTexteAction(StringView ATexte) override { SetCaption(ATexte); }
  // Besides the common properties: the group, the check mark as the down state of a grouped
  // button, and the action's picture as the glyph when the button has none.
  void ActionChange(TBasicAction* AAction, bool ACheckDefaults) override;
  // The glyph follows the action's picture while it is the one copied from it.
  bool GlypheDeLAction(const TBasicAction* AAction) const;
  void ImageActionChangee(const TBasicAction* AAction, Integer AImageIndex);
  // The system colours changed: the embossed image is made again in the new colours.
  void SysColorChange();
  // Where the state's glyph image is, made and placed in the cache when first asked (null list
  // without glyph).
  std::pair<TGlyphList*, Integer> ImageGlyphe(TTymButtonState AEtat);
  void SetParent(TControle* AParent) override;

 protected:
  Possede<TControlActionLink> CreerLienAction() override;

 private:
  void SetMarge(Integer AIndex, Integer AValeur);
  // Gives the glyph's images back to the cache.
  void LibererImages();
  void InstallerRaccourcis();
  struct TRaccourcis;
  Integer FMarges[4] = {-1, -1, -1, -1};
  Integer FNumGlyphs = 1;
  Possede<TBitmap> FGlyphe;
  // Per state, the list and index of its image in the cache (-1 not made yet).
  TGlyphList* FListes[4] = {};
  Integer FIndex[4] = {-1, -1, -1, -1};
  TColor FCouleurTransparente = clOlive;
  bool FDefault = false, FCancel = false, FDown = false, FSurvol = false, FPresse = false;
  // While dragging: the mouse over the button.
  bool FDedans = false;
  // The action's picture the glyph was copied from (-1: the glyph is not the action's).
  Integer FImageAction = -1;
  std::unique_ptr<TRaccourcis> FRaccourcis;
};

}  // namespace ql
