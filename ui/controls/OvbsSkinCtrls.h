// The push button of every dialog and screen: default and cancel buttons, modal results,
// grouped buttons, a glyph strip, and the house rule for button widths with rows of buttons
// kept packed against one another.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ui/graphics/OvSkinnable.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

struct TRegionArrondie;

class TBitmap;
class TPopupMenu;


enum class TbsButtonLayout : Byte { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TLeftRight : Byte { taLeftJustify, taRightJustify };

namespace OvbsSkinCtrls {
// Caption width + 30 under 26 characters, + 60 otherwise; at least 75.
Integer LargeurCharte(Integer ALargeurTexte, std::size_t ANombreCaracteres);
// Packs a row of buttons (bounds sorted by increasing left) around the button at AIndice.
void TasserRangee(std::vector<TRect>& ARangee, std::size_t AIndice, TLeftRight AAlignement);
// The glyph image shown (1 up, 2 disabled, 3 down, 4 hot).
Integer ChoixImage(Integer ANumGlyphs, bool AEnabled, bool ADown, bool AHot);
struct TPlacement {
  TPoint Glyphe;
  TPoint Texte;
};
// Cuts image AIndice (from 1) of a strip of ANombre images into AImage.
void ImageDeLaBande(const TBitmap& ABande, Integer ANombre, Integer AIndice, TBitmap& AImage);
// Places glyph and text in the content rectangle; a button drawn down shifts both by a pixel.
TPlacement Placer(const TRect& AContenu, TSize AGlyphe, TSize ATexte, Integer AEspacement,
                  Integer AMarge, TbsButtonLayout ALayout, bool AEnfonce);

// The window shapes the subclasses take when the skin has an entry for them: the rounded one (a
// rounded rectangle (0, 0, width + 1, height + 1) with a 5 × 5 ellipse) and the combo box's
// chamfered one (the full rectangle less ten one-pixel strips, given here).
std::vector<TRect> BandesChanfrein(Integer ALargeur, Integer AHauteur);
// The rounded shape of a control of that size.
TRegionArrondie FormeArrondie(Integer ALargeur, Integer AHauteur);
// Whether a pixel of a control of that size lies in the rounded shape.
bool DansFormeArrondie(Integer ALargeur, Integer AHauteur, Integer X, Integer Y);

// What the context menu of an edit needs to know of it, and its actions.
struct TEtatEdition {
  bool PeutAnnuler = false;
  bool Selection = false;
  bool LectureSeule = false;
  bool TextePressePapiers = false;
  bool ToutSelectionne = false;
  std::function<void()> Annuler, Couper, Copier, Coller, Supprimer, SelectionnerTout;
};
// Fills the menu with the edit's items: "Annuler", "-", "Couper", "Copier", "Coller",
// "Supprimer", "-", "Sélectionner tout", each enabled by the edit's state.
void RemplirMenuEdition(TPopupMenu& AMenu, const TEtatEdition& AEtat);
}  // namespace OvbsSkinCtrls

class TOvbsSkinButton : public TCustomControl {
  QL_CLASS(TOvbsSkinButton, TCustomControl)

 public:
  explicit TOvbsSkinButton(TComposant* AOwner);
  ~TOvbsSkinButton() override;

  void SetCaption(StringView ACaption);
  bool Default = false;
  bool Cancel = false;
  TModalResult ModalResult = TModalResult::mrNone;
  bool CanFocused() const { return FCanFocused; }
  // Also the keyboard focus (the tab stop).
  void SetCanFocused(bool AValeur);
  bool Down() const { return FDown; }
  void SetDown(bool AValeur);
  Integer GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Integer AValeur);
  Integer NumGlyphs = 1;
  // The picture strip of NumGlyphs images (a copy is kept; nil or empty removes it).
  const TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(const TBitmap* AGlyph);
  Integer Margin = -1;
  Integer Spacing = 0;
  TbsButtonLayout Layout = TbsButtonLayout::blGlyphLeft;
  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool AValeur);
  TLeftRight GroupeAlignement() const { return FGroupeAlignement; }
  void SetGroupeAlignement(TLeftRight AValeur);
  Integer GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  void SetGroupeAlignementIndex(Integer AValeur);
  bool Hot() const { return FHot; }
  // The activation: the parent form's modal result, then OnClick.
  void Click() override;
  // Applies the width rule (and packs the row).
  void AppliquerCharte();
  // Keys received by the button (true when consumed): Space down and up, Enter, accelerator.
  bool ToucheEnfoncee(Integer ATouche);
  bool ToucheRelachee(Integer ATouche);
  // A dialog key of its window: Enter for the active default button, Escape for the cancel one.
  bool ToucheDialogue(Integer ATouche, bool AShift);
  // The default button of the window at this moment: the focused button, else the Default one.
  bool DefautActif() const;
  void FocusChange(bool AFocus);
  String TexteAction() const override { return Caption; }
  void SetTexteAction(StringView ATexte) override { SetCaption(ATexte); }
  // Besides the common properties, the action's picture becomes the glyph when the button has
  // none (on magenta, its transparent colour), and follows the action while it is the copy.
  void ActionChange(TBasicAction* AAction, bool ACheckDefaults) override;
  bool GlypheDeLAction(const TBasicAction* AAction) const;
  void ImageActionChangee(const TBasicAction* AAction, Integer AImageIndex);

 protected:
  Possede<TControlActionLink> CreerLienAction() override;
  void Paint() override;
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseUp(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void EnabledChanged() override;
  void ShowingChanged() override;

 private:
  struct TFiltreBouton;
  std::unique_ptr<TFiltreBouton> FFiltre;
  std::vector<TOvbsSkinButton*> Rangee() const;
  void TasserRangee();
  Possede<TBitmap> FGlyph;
  bool FCanFocused = true;
  bool FDown = false;
  bool FHot = false;
  bool FPresse = false;
  bool FClicAIgnorer = false;
  Integer FGroupIndex = 0;
  bool FCharteGraphique = true;
  TLeftRight FGroupeAlignement = TLeftRight::taRightJustify;
  Integer FGroupeAlignementIndex = -1;
  // The action's picture the glyph was copied from (-1: the glyph is not the action's).
  Integer FImageAction = -1;
};

// The link of a subclass of a skin-pack control: the control's own skin data and skin element
// (the pack's properties), forwarded to the skinnable link (OvSkinnable) the program's own controls use.
class TLienSkinPack : public ISkinnable, public IControleSkinPack {
 public:
  TOvBSCustomSkinnable& LienSkin() { return FLien; }
  TOvbsSkinData* GetOvSkinData() override { return FLien.GetOvSkinData(); }
  void SetOvSkinData(TOvbsSkinData* ASkinData) override { FLien.SetOvSkinData(ASkinData); }
  bool IsInitialized() override { return FLien.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FLien.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) override { FLien.SetOnInitialiseSkinData(AEvenement); }
  bool GetUseSkinFont() override { return FLien.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FLien.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override { FLien.ResetSkinData(ATraiteControleFils); }
  TOvbsSkinData* GetSkinDataPack() override { return FSkinData; }
  void SetSkinDataPack(TOvbsSkinData* ASkinData) override { FSkinData = ASkinData; }
  bool AvecNumeroElement() override { return true; }
  void SetNumeroElementSkin(Integer ANumero) override { FNumeroElement = ANumero; }
  Integer NumeroElementSkin() const { return FNumeroElement; }

 protected:
  explicit TLienSkinPack(TControle* AControle) : FLien(AControle) {}

 private:
  TOvBSCustomSkinnable FLien;
  TOvbsSkinData* FSkinData = nullptr;
  Integer FNumeroElement = 0;
};

// The skinned scroll bar over the toolkit's bar, with the class library's rules: the position
// stays within [minimum, maximum - page + 1] (maximum when there is no page), setting it fires
// OnChange when it changes, the range setter takes everything at once without firing; the
// arrows and the clicks beside the thumb have events of their own (the bar moves by a page
// before OnPageUp/OnPageDown), and a guard may refuse a change of position.
enum class TScrollBarKind : Byte { sbHorizontal, sbVertical };

class TOvbsSkinScrollBar : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinScrollBar, TControle)

 public:
  explicit TOvbsSkinScrollBar(TComposant* AOwner, bool AVertical = false);
  ~TOvbsSkinScrollBar() override;
  TScrollBarKind Kind() const { return FKind; }
  void SetKind(TScrollBarKind AValeur);
  Integer Min() const { return FMin; }
  void SetMin(Integer AValeur);
  Integer Max() const { return FMax; }
  void SetMax(Integer AValeur);
  Integer PageSize() const { return FPage; }
  void SetPageSize(Integer AValeur);
  Integer Position() const { return FPosition; }
  // Fires OnChange when the position changes (unless the guard refuses it).
  void SetPosition(Integer AValeur);
  // Minimum, maximum, page and position at once; fires nothing.
  void SetRange(Integer AMin, Integer AMax, Integer APage, Integer APosition);
  // The highest position the thumb can take.
  Integer PositionMaximale() const { return FPage > 0 ? std::max(FMin, FMax - FPage + 1) : std::max(FMin, FMax); }
  std::function<void(TObject*)> OnChange, OnUpButtonClick, OnDownButtonClick, OnPageUp, OnPageDown;
  std::function<void(TObject*)> OnMouseDown, OnMouseUp;
  std::function<bool(TObject*)> SurChangementPermis;
  // The bar's breadth (its width when vertical).
  static Integer Epaisseur() { return 16; }

 private:
  void PoserPosition(Integer APosition);
  void Synchroniser();
  TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
  Integer FMin = 0, FMax = 100, FPage = 0, FPosition = 0;
  bool FSynchro = false;
};

// The skinned progress bar: a bar filled in its colour from the minimum to the value, with an
// optional progress text or percentage.
class TOvbsSkinGauge : public TCustomControl, public TLienSkinPack {
  QL_CLASS(TOvbsSkinGauge, TCustomControl)

 public:
  explicit TOvbsSkinGauge(TComposant* AOwner);
  Integer MinValue() const { return FMin; }
  void SetMinValue(Integer AValeur);
  Integer MaxValue() const { return FMax; }
  void SetMaxValue(Integer AValeur);
  Integer Value() const { return FValeur; }
  void SetValue(Integer AValeur);
  bool ShowProgressText = false;
  bool ShowPercent = false;
  String ProgressText;
  TColor OvCouleur = TColor(0x33FF33);
  // The filled width of a bar of that width.
  static Integer LargeurRemplie(Integer ALargeur, Integer AMin, Integer AMax, Integer AValeur);
  // What the bar writes: the percentage, the progress text, or nothing.
  String TexteAffiche() const;

 protected:
  void Paint() override;

 private:
  Integer FMin = 0, FMax = 100, FValeur = 0;
};

// A plain skinned panel of the pack (17 high).
class TOvbsSkinPanel : public TCustomControl, public TLienSkinPack {
  QL_CLASS(TOvbsSkinPanel, TCustomControl)

 public:
  explicit TOvbsSkinPanel(TComposant* AOwner);
  TColor Color = clBtnFace;

 protected:
  void Paint() override;
};

// The panel over which an in-place entry field is laid: Arial 8 points bold black.
class TOvbsSkinPanelEdit : public TOvbsSkinPanel {
  QL_CLASS(TOvbsSkinPanelEdit, TOvbsSkinPanel)

 public:
  explicit TOvbsSkinPanelEdit(TComposant* AOwner);
  // The rectangle of the entry field: the client area less 2 pixels left and right and 1 top
  // and bottom.
  TRect RectangleFacade() const;
};

// The scroll box: the skin's lightest colour once its link is initialised.
class TOvbsSkinScrollBox : public TControle, public TLienSkinPack {
  QL_CLASS(TOvbsSkinScrollBox, TControle)

 public:
  explicit TOvbsSkinScrollBox(TComposant* AOwner);
  TColor Color = clBtnFace;

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
};

}  // namespace ql
