// Tabbed pages: a page control with its tab sheets and a tab control. With the program's own
// drawing on (the default) the tabs are flat, drawn in the skin's colours, each with a rounded
// top-right corner, and the page area is framed by a rounded outline. The strip's layout, the
// tab's shape and the choice of colours are plain functions tested without a window.
#pragma once

#include <functional>
#include <vector>

#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/vcl/ControlesPeints.h"

namespace ql {

enum class TTabPosition : Byte { tpTop, tpBottom, tpLeft, tpRight };

namespace OvbsSkinTabs {

// The colours of a strip: those set from the skin, or the drawing without skin.
struct TCouleursOnglets {
  bool AvecSkin = false;
  TColor Fond = clBtnFace;
  TColor Onglet = clBtnFace;
  TColor Bordure = clBtnFace;
  TColor TexteNormal = clBlack, TexteChaud = clBlack, TexteActif = clBlack, TexteFocus = clBlack;
  // Page control only: the text of the tabs of disabled pages.
  TColor TexteDesactiveInactif = clGray, TexteDesactiveActif = clGray;
};

// A tab of that size with its top-right corner rounded by ARayon.
TRegionArrondie FormeOnglet(Integer ALargeur, Integer AHauteur, Integer ARayon);
// The fill of a tab.
TColor CouleurOnglet(const TCouleursOnglets& ACouleurs, bool AChaud, bool AActif, bool AFocus);
// The text's colour and weight; ADesactive when the control or the tab's page is disabled
// (page control only: the tab control passes false).
void StyleTexte(const TCouleursOnglets& ACouleurs, bool AChaud, bool AActif, bool AFocus, bool ADesactive,
                TColor& ACouleur, bool& AGras);
// The area of the pages: the client area less the tab strip (the whole of it without tabs).
TRect RectAffichage(TTabPosition APosition, Integer ALargeur, Integer AHauteur, Integer AHauteurOnglets,
                    bool AvecOnglets);
// The strip's bitmap in the control: the display rectangle's top extended by 2, then the
// part of the control on the tabs' side of it.
TRect RectBande(TTabPosition APosition, Integer ALargeur, Integer AHauteur, const TRect& AAffichage);
// The tabs side by side along the strip (their widths along the strip), from its start.
std::vector<TRect> DisposerOnglets(TTabPosition APosition, Integer ALargeur, Integer AHauteur,
                                   const std::vector<Integer>& ALargeurs, Integer AHauteurOnglets,
                                   Integer APremierOnglet = 0);
// How many leading tabs a single-line strip of that length must hide at most so that the rest
// fit beside the scroll arrows (0: every tab fits, no arrows).
Integer PositionsCachees(const std::vector<Integer>& ALargeurs, Integer ALongueur, Integer ALargeurFleches);
// The font of the captions: with the skin font option, the skin's tab font (name, style and
// height; Arial 12 pixels normal without a skin), otherwise the control's font.
TFont PoliceOnglets(const TFont& APoliceControle, bool AUseSkinFont, const TFont* APoliceSkin);
// A new skin with the skin font option: the control's font two pixels taller than the skin's
// tab font, in the normal text colour, and tabs 6 pixels taller than that font.
void AppliquerPoliceSkin(const TFont& APoliceSkin, TColor ATexteNormal, TFont& APolice, Integer& ATabHeight);
// The scroll arrows' panel: as high as the tabs, at the control's right edge, at the top for
// top tabs and at the bottom otherwise; the arrows at its right edge.
TRect RectPanneauFleches(TTabPosition APosition, Integer ALargeur, Integer AHauteur, Integer AHauteurOnglets,
                         Integer ALargeurFleches);

}  // namespace OvbsSkinTabs

// What the page control and the tab control share: the strip, its tabs, the outline.
class TOvbsSkinOnglets : public TCustomControl, public TLienSkinPack, public TArrondissableParObjet {
  QL_CLASS(TOvbsSkinOnglets, TCustomControl)

 public:
  explicit TOvbsSkinOnglets(TComposant* AOwner);
  ~TOvbsSkinOnglets() override;

  bool OvMode = true;
  Integer OvRayonCourbure() const { return FRayon; }
  void SetOvRayonCourbure(Integer AValeur);
  TTabPosition TabPosition() const { return FPosition; }
  void SetTabPosition(TTabPosition APosition);
  Integer TabHeight = 20;
  const OvbsSkinTabs::TCouleursOnglets& Couleurs() const { return FCouleurs; }

  virtual Integer NombreOnglets() const = 0;
  virtual String TexteOnglet(Integer AIndex) const = 0;
  // The tab stands for a disabled page.
  virtual bool OngletDesactive(Integer AIndex) const { return false; }
  Integer TabIndex() const { return FTabIndex; }
  virtual void SetTabIndex(Integer AIndex);
  // The tab under the mouse (-1: none).
  Integer OngletChaud() const { return FChaud; }
  void SetOngletChaud(Integer AIndex);
  TRect RectAffichageOnglets() const;
  std::vector<TRect> RectsOnglets() const;
  Integer OngletEn(Integer X, Integer Y) const;
  bool AFocus() const;
  // Single-line strips of top or bottom tabs that do not fit get scroll arrows.
  Integer PremierOnglet() const { return FPremier; }
  void SetPremierOnglet(Integer AIndex);
  TOvbsSkinUpDown* Fleches() const { return FFleches; }
  TCustomControl* PanneauFleches() const { return FPanneauFleches; }
  // Creates, places or frees the scroll arrows as the strip needs them.
  void EvaluerFleches();

  std::function<void(TObject*)> OnChange;

  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseLeave() override { SetOngletChaud(-1); }
  // Hot tracking: the tab under the mouse.
  void MouseMove(Integer X, Integer Y) override { SetOngletChaud(OngletEn(X, Y)); }

 protected:
  virtual void SurSkinData(TOvbsSkinData* ASkinData);
  virtual bool EstPageControl() const { return false; }
  void DessinerOnglet(TCanvas& ACanvas, Integer AIndex, const TRect& ARect, bool AChaud, bool AActif);
  OvbsSkinTabs::TCouleursOnglets FCouleurs;
  Integer FTabIndex = -1;

 private:
  std::vector<Integer> LargeursOnglets() const;
  TFont PoliceTexte() const;
  Integer FRayon = 7;
  Integer FPremier = 0;
  TCustomControl* FPanneauFleches = nullptr;  // owned (component)
  TOvbsSkinUpDown* FFleches = nullptr;         // owned by the panel's owner (this)
  TTabPosition FPosition = TTabPosition::tpTop;
  Integer FChaud = -1;
  TRegionArrondie FRegion;
};

class TOvbsSkinTabControl : public TOvbsSkinOnglets {
  QL_CLASS(TOvbsSkinTabControl, TOvbsSkinOnglets)

 public:
  using TOvbsSkinOnglets::TOvbsSkinOnglets;
  std::vector<String> Tabs;
  // Sets the captions and re-evaluates the scroll arrows.
  void SetTabs(std::vector<String> ATabs) {
    Tabs = std::move(ATabs);
    if (FTabIndex >= NombreOnglets()) FTabIndex = NombreOnglets() - 1;
    EvaluerFleches();
  }
  Integer NombreOnglets() const override { return static_cast<Integer>(Tabs.size()); }
  String TexteOnglet(Integer AIndex) const override { return Tabs.at(static_cast<std::size_t>(AIndex)); }
};

class TOvbsSkinPageControl;

class TOvbsSkinTabSheet : public TCustomControl {
  QL_CLASS(TOvbsSkinTabSheet, TCustomControl)

 public:
  explicit TOvbsSkinTabSheet(TComposant* AOwner);
  ~TOvbsSkinTabSheet() override;
  TOvbsSkinPageControl* PageControl() const { return FPageControl; }
  // Joins a page control (nil leaves it).
  void SetPageControl(TOvbsSkinPageControl* APageControl);
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool AValeur);
  Integer BorderWidth() const;
  void SetBorderWidth(Integer AValeur) { FBorderWidth = AValeur; }
  void SetCaption(StringView ATexte);
  // The tab's index among the visible tabs (-1 when hidden or outside a page control).
  Integer TabIndex() const;
  // The area inside the border.
  TRect ZoneClient() const;
  void SetEnabled(bool AValeur) override;
  void Paint() override;

 private:
  friend class TOvbsSkinPageControl;
  TOvbsSkinPageControl* FPageControl = nullptr;
  bool FTabVisible = true;
  Integer FBorderWidth = 0;
};

class TOvbsSkinPageControl : public TOvbsSkinOnglets {
  QL_CLASS(TOvbsSkinPageControl, TOvbsSkinOnglets)

 public:
  explicit TOvbsSkinPageControl(TComposant* AOwner);
  ~TOvbsSkinPageControl() override;
  Integer PageCount() const { return static_cast<Integer>(FPages.size()); }
  TOvbsSkinTabSheet* Pages(Integer AIndex) const { return FPages.at(static_cast<std::size_t>(AIndex)); }
  // The page of a visible tab.
  TOvbsSkinTabSheet* PageDeLOnglet(Integer AIndex) const;
  TOvbsSkinTabSheet* ActivePage() const { return PageDeLOnglet(FTabIndex); }
  void SetActivePage(TOvbsSkinTabSheet* APage);
  void SetTabIndex(Integer AIndex) override;
  Integer NombreOnglets() const override;
  String TexteOnglet(Integer AIndex) const override;
  bool OngletDesactive(Integer AIndex) const override;
  void Resize() override;
  // Lays the pages out in the display area and shows the active one only.
  void PlacerPages();

 protected:
  bool EstPageControl() const override { return true; }
  void SurSkinData(TOvbsSkinData* ASkinData) override;

 private:
  friend class TOvbsSkinTabSheet;
  void Inserer(TOvbsSkinTabSheet* APage);
  void Retirer(TOvbsSkinTabSheet* APage);
  std::vector<TOvbsSkinTabSheet*> FPages;
};

}  // namespace ql
