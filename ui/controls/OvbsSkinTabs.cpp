#include "ui/controls/OvbsSkinTabs.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

namespace OvbsSkinTabs {

TRegionArrondie FormeOnglet(Integer ALargeur, Integer AHauteur, Integer ARayon) {
  // The rectangle less the corner's width, the corner's ellipse and, when the tab is higher
  // than the radius, the column under the ellipse: a rounded rectangle whose other corners
  // are squared again.
  TRegionArrondie r = RegionArrondie::RectangleArrondi(Rect(0, 0, ALargeur, AHauteur), 2 * ARayon);
  r.Carres.push_back(Rect(0, 0, ALargeur - ARayon, AHauteur));
  if (ARayon < AHauteur) r.Carres.push_back(Rect(ALargeur - ARayon, ARayon, ALargeur, AHauteur));
  return r;
}

TColor CouleurOnglet(const TCouleursOnglets& c, bool AChaud, bool AActif, bool AFocus) {
  if (!AActif) return c.AvecSkin ? c.Onglet : (AChaud ? TColor(0xD2BDB6) : clBtnFace);
  if (c.AvecSkin) return c.Bordure;
  return AFocus ? TColor(0xB59385) : TColor(0xD2BDB6);
}

void StyleTexte(const TCouleursOnglets& c, bool AChaud, bool AActif, bool AFocus, bool ADesactive, TColor& ACouleur,
                bool& AGras) {
  if (AChaud && !AActif && !ADesactive) {
    ACouleur = c.TexteChaud;
    AGras = true;
  } else if (ADesactive) {
    ACouleur = AActif ? c.TexteDesactiveActif : c.TexteDesactiveInactif;
    AGras = false;
  } else if (!AActif) {
    ACouleur = c.TexteNormal;
    AGras = false;
  } else {
    ACouleur = AFocus ? c.TexteFocus : c.TexteActif;
    AGras = true;
  }
}

TRect RectAffichage(TTabPosition APosition, Integer ALargeur, Integer AHauteur, Integer AHauteurOnglets,
                    bool AvecOnglets) {
  const Integer h = AvecOnglets ? AHauteurOnglets : 0;
  switch (APosition) {
    case TTabPosition::tpTop: return Rect(0, h, ALargeur, AHauteur);
    case TTabPosition::tpBottom: return Rect(0, 0, ALargeur, AHauteur - h);
    case TTabPosition::tpLeft: return Rect(h, 0, ALargeur, AHauteur);
    case TTabPosition::tpRight: return Rect(0, 0, ALargeur - h, AHauteur);
  }
  return Rect(0, 0, ALargeur, AHauteur);
}

TRect RectBande(TTabPosition APosition, Integer ALargeur, Integer AHauteur, const TRect& AAffichage) {
  const TRect d = Rect(AAffichage.Left, AAffichage.Top - 2, AAffichage.Right, AAffichage.Bottom);
  switch (APosition) {
    case TTabPosition::tpTop: return Rect(0, 0, ALargeur, d.Top);
    case TTabPosition::tpBottom: return Rect(0, d.Bottom, ALargeur, AHauteur);
    case TTabPosition::tpLeft: return Rect(0, 0, d.Left, AHauteur);
    case TTabPosition::tpRight: return Rect(d.Right, 0, ALargeur, AHauteur);
  }
  return TRect{};
}

std::vector<TRect> DisposerOnglets(TTabPosition APosition, Integer ALargeur, Integer AHauteur,
                                   const std::vector<Integer>& ALargeurs, Integer AHauteurOnglets,
                                   Integer APremierOnglet) {
  std::vector<TRect> r;
  // The tabs before the first shown one lie before the strip's start.
  Integer p = 2;
  for (Integer i = 0; i < APremierOnglet && i < static_cast<Integer>(ALargeurs.size()); ++i) p -= ALargeurs[i];
  for (const Integer l : ALargeurs) {
    switch (APosition) {
      case TTabPosition::tpTop: r.push_back(Rect(p, 0, p + l, AHauteurOnglets)); break;
      case TTabPosition::tpBottom: r.push_back(Rect(p, AHauteur - AHauteurOnglets, p + l, AHauteur)); break;
      case TTabPosition::tpLeft: r.push_back(Rect(0, p, AHauteurOnglets, p + l)); break;
      case TTabPosition::tpRight: r.push_back(Rect(ALargeur - AHauteurOnglets, p, ALargeur, p + l)); break;
    }
    p += l;
  }
  return r;
}

Integer PositionsCachees(const std::vector<Integer>& ALargeurs, Integer ALongueur, Integer ALargeurFleches) {
  Integer total = 2;
  for (const Integer l : ALargeurs) total += l;
  if (total <= ALongueur) return 0;
  const Integer n = static_cast<Integer>(ALargeurs.size());
  Integer k = 0;
  while (k < n - 1 && total > ALongueur - ALargeurFleches) total -= ALargeurs[k++];
  return k;
}

TRect RectPanneauFleches(TTabPosition APosition, Integer ALargeur, Integer AHauteur, Integer AHauteurOnglets,
                         Integer ALargeurFleches) {
  const Integer largeur = ALargeurFleches + 2;
  return APosition == TTabPosition::tpTop ? Rect(ALargeur - largeur, 0, ALargeur, AHauteurOnglets)
                                          : Rect(ALargeur - largeur, AHauteur - AHauteurOnglets, ALargeur, AHauteur);
}

}  // namespace OvbsSkinTabs

// --- the strip ---

TOvbsSkinOnglets::TOvbsSkinOnglets(TComposant* AOwner)
    : TCustomControl(AOwner), TLienSkinPack(this), TArrondissableParObjet(this) {
  IArrondissable& a = *this;
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetRayonCourbure(7);
  a.SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                    TCoinsArrondisKind::akBasDroit});
  a.SetBordure(true);
  a.SetLargeurBordure(2);
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvbsSkinOnglets::SurSkinData));
  Widget()->setFocusPolicy(Qt::StrongFocus);
  Widget()->setMouseTracking(true);
  SetBounds(0, 0, 289, 193);
}

TOvbsSkinOnglets::~TOvbsSkinOnglets() = default;

void TOvbsSkinOnglets::SetOvRayonCourbure(Integer AValeur) {
  // A negative radius has no shape: taken as square corners.
  FRayon = std::max(0, AValeur);
  SetRayonCourbure(FRayon);
  Invalidate();
}

void TOvbsSkinOnglets::SetTabPosition(TTabPosition APosition) {
  FPosition = APosition;
  Resize();
}

void TOvbsSkinOnglets::SetTabIndex(Integer AIndex) {
  if (AIndex < -1 || AIndex >= NombreOnglets()) return;
  const bool change = AIndex != FTabIndex;
  FTabIndex = AIndex;
  FChaud = -1;
  Invalidate();
  if (change && OnChange) OnChange(this);
}

void TOvbsSkinOnglets::SetOngletChaud(Integer AIndex) {
  if (AIndex == FChaud) return;
  FChaud = AIndex;
  Invalidate();
}

bool TOvbsSkinOnglets::AFocus() const { return Widget()->hasFocus(); }

TRect TOvbsSkinOnglets::RectAffichageOnglets() const {
  return OvbsSkinTabs::RectAffichage(FPosition, Width(), Height(), TabHeight, NombreOnglets() > 0);
}

TFont TOvbsSkinOnglets::PoliceTexte() const {
  auto* lien = const_cast<TOvbsSkinOnglets*>(this);
  const TbsSkinData* skin = lien->GetSkinDataPack();
  return OvbsSkinTabs::PoliceOnglets(Font(), lien->GetUseSkinFont(), skin ? &skin->PoliceOnglets : nullptr);
}

std::vector<Integer> TOvbsSkinOnglets::LargeursOnglets() const {
  TCanvas mesure(nullptr);
  mesure.Font = PoliceTexte();
  mesure.Font.Style = TFontStyles{TFontStyle::fsBold};
  std::vector<Integer> largeurs;
  for (Integer i = 0; i < NombreOnglets(); ++i) largeurs.push_back(mesure.TextWidth(TexteOnglet(i)) + 16 + FRayon);
  return largeurs;
}

std::vector<TRect> TOvbsSkinOnglets::RectsOnglets() const {
  return OvbsSkinTabs::DisposerOnglets(FPosition, Width(), Height(), LargeursOnglets(), TabHeight, FPremier);
}

void TOvbsSkinOnglets::SetPremierOnglet(Integer AIndex) {
  FPremier = std::max(0, AIndex);
  if (FFleches && FFleches->Position() != FPremier) FFleches->SetPosition(FPremier);
  Invalidate();
}

void TOvbsSkinOnglets::EvaluerFleches() {
  const bool horizontal = FPosition == TTabPosition::tpTop || FPosition == TTabPosition::tpBottom;
  const Integer largeurFleches = 2 * TabHeight;
  const Integer cachees =
      horizontal ? OvbsSkinTabs::PositionsCachees(LargeursOnglets(), Width(), largeurFleches + 2) : 0;
  if (cachees == 0) {
    // Every tab fits: the arrows go.
    if (FPanneauFleches) {
      TObject::Free(FFleches);
      TObject::Free(FPanneauFleches);
      FFleches = nullptr;
      FPanneauFleches = nullptr;
    }
    FPremier = 0;
    Invalidate();
    return;
  }
  if (!FPanneauFleches) {
    FPanneauFleches = Construire<TCustomControl>(this);
    FPanneauFleches->SetParent(this);
    FFleches = Construire<TOvbsSkinUpDown>(this);
    FFleches->SetParent(FPanneauFleches);
    FFleches->SetMin(0);
    FFleches->OnChange = [this](TObject*) {
      if (FFleches->Position() != FPremier) SetPremierOnglet(FFleches->Position());
    };
    FFleches->SetVisible(true);
    FPanneauFleches->SetVisible(true);
  }
  const TRect p = OvbsSkinTabs::RectPanneauFleches(FPosition, Width(), Height(), TabHeight, largeurFleches);
  FPanneauFleches->SetBounds(p.Left, p.Top, p.Width(), p.Height());
  FFleches->SetBounds(p.Width() - largeurFleches, FPosition == TTabPosition::tpTop ? 0 : p.Height() - TabHeight,
                      largeurFleches, TabHeight);
  FFleches->SetMax(cachees);
  if (FPremier > cachees) FPremier = cachees;
  FFleches->SetPosition(FPremier);
  Invalidate();
}

Integer TOvbsSkinOnglets::OngletEn(Integer X, Integer Y) const {
  const auto rects = RectsOnglets();
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (rects[i].Contient(TPoint{X, Y})) return static_cast<Integer>(i);
  return -1;
}

void TOvbsSkinOnglets::MouseDown(TMouseButton AButton, Integer X, Integer Y) {
  if (AButton != TMouseButton::mbLeft) return;
  const Integer i = OngletEn(X, Y);
  if (i >= 0 && !OngletDesactive(i)) SetTabIndex(i);
}

void TOvbsSkinOnglets::Resize() {
  SetMAJRegion(true);
  EvaluerFleches();
}

void TOvbsSkinOnglets::SurSkinData(TOvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  FCouleurs.AvecSkin = true;
  FCouleurs.Fond = j.CouleurLight;
  FCouleurs.Bordure = j.CouleurFoncee;
  FCouleurs.Onglet = j.CouleurMoyen1;
  FCouleurs.TexteNormal = clBlack;
  FCouleurs.TexteChaud = j.CouleurSombre;
  FCouleurs.TexteActif = clWhite;
  FCouleurs.TexteFocus = clWhite;
  GetCouleurBordure()->SetCouleurActive(FCouleurs.Bordure);
  GetCouleurBordure()->SetCouleurInactive(FCouleurs.Bordure);
  if (GetUseSkinFont()) {
    TFont police = Font();
    OvbsSkinTabs::AppliquerPoliceSkin(ASkinData->PoliceOnglets, FCouleurs.TexteNormal, police, TabHeight);
    SetFont(police);
  }
  // Measured and laid out again.
  EvaluerFleches();
  Resize();
  Invalidate();
}

void TOvbsSkinOnglets::DessinerOnglet(TCanvas& ACanvas, Integer AIndex, const TRect& ARect, bool AChaud, bool AActif) {
  if (AIndex >= NombreOnglets()) return;
  const bool vertical = FPosition == TTabPosition::tpLeft || FPosition == TTabPosition::tpRight;
  const Integer l = vertical ? ARect.Height() : ARect.Width();
  const Integer h = vertical ? ARect.Width() : ARect.Height();
  if (l <= 0 || h <= 0) return;
  TBitmap b;
  b.SetSize(l, h);
  TCanvas& c = *b.Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = FCouleurs.AvecSkin ? FCouleurs.Fond : clBtnFace;
  c.FillRect(Rect(0, 0, l, h));
  const bool focus = AFocus();
  c.Brush.Color = OvbsSkinTabs::CouleurOnglet(FCouleurs, AChaud, AActif, focus);
  const TRegionArrondie forme = OvbsSkinTabs::FormeOnglet(l, h, FRayon);
  for (Integer y = 0; y < h; ++y)
    for (Integer x = 0; x < l;) {
      if (!forme.Contient(x, y)) {
        ++x;
        continue;
      }
      const Integer debut = x;
      while (x < l && forme.Contient(x, y)) ++x;
      c.FillRect(Rect(debut, y, x, y + 1));
    }
  if (AActif && focus) {
    c.Pen.Color = clBlack;
    c.Pen.Style = TPenStyle::psDot;
    c.Brush.Style = TBrushStyle::bsClear;
    c.Rectangle(Rect(2, 2, l - FRayon, h - 2));
    c.Pen.Style = TPenStyle::psSolid;
  }
  TColor couleur;
  bool gras;
  const bool desactive = EstPageControl() && (!Enabled() || OngletDesactive(AIndex));
  OvbsSkinTabs::StyleTexte(FCouleurs, AChaud, AActif, focus, desactive, couleur, gras);
  c.Font = PoliceTexte();
  c.Font.Color = couleur;
  c.Font.Style = gras ? TFontStyles{TFontStyle::fsBold} : TFontStyles{};
  c.Brush.Style = TBrushStyle::bsClear;
  TRect r = Rect(0, 0, l, h);
  c.DrawText(TexteOnglet(AIndex), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (!vertical) {
    Graphiques::Dessiner(ACanvas, ARect.Left, ARect.Top, b);
    return;
  }
  // Left tabs read from bottom to top, right tabs from top to bottom.
  const QImage tourne =
      b.VersImage().transformed(QTransform().rotate(FPosition == TTabPosition::tpLeft ? -90 : 90));
  if (QPainter* p = ACanvas.Painter()) p->drawImage(ARect.Left, ARect.Top, tourne);
}

void TOvbsSkinOnglets::Paint() {
  LienSkin().InitSiNecessaire();
  TCanvas& c = *Canvas();
  const TRect affichage = RectAffichageOnglets();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = FCouleurs.AvecSkin ? FCouleurs.Fond : clBtnFace;
  c.FillRect(ClientRect());
  // The page area framed by the outline.
  AppliquerArrondis(false, &c, FRegion, affichage, true);
  if (NombreOnglets() == 0) return;
  const auto rects = RectsOnglets();
  if (!OvMode) {
    // The plain tabs: raised boxes, the active one joined to the page.
    for (Integer i = 0; i < NombreOnglets(); ++i) {
      TRect r = rects[i];
      c.Brush.Color = clBtnFace;
      c.FillRect(r);
      Cadre3D(r, clBtnHighlight, clBtnShadow, 1);
      c.Font = Font();
      c.Font.Color = OngletDesactive(i) ? clGrayText : clBtnText;
      c.Brush.Style = TBrushStyle::bsClear;
      TRect t = rects[i];
      c.DrawText(TexteOnglet(i), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      c.Brush.Style = TBrushStyle::bsSolid;
    }
    return;
  }
  // The strip in a bitmap first, then the active tab again above its neighbours.
  const TRect bande = OvbsSkinTabs::RectBande(FPosition, Width(), Height(), affichage);
  if (!bande.EstVide()) {
    TBitmap b;
    b.SetSize(bande.Width(), bande.Height());
    TCanvas& cb = *b.Canvas();
    cb.Brush.Style = TBrushStyle::bsSolid;
    cb.Brush.Color = FCouleurs.AvecSkin ? FCouleurs.Fond : clBtnFace;
    cb.FillRect(Rect(0, 0, bande.Width(), bande.Height()));
    for (Integer i = 0; i < NombreOnglets(); ++i) {
      const TRect& r = rects[i];
      DessinerOnglet(cb, i, Rect(r.Left - bande.Left, r.Top - bande.Top, r.Right - bande.Left, r.Bottom - bande.Top),
                     i == FChaud, i == FTabIndex);
    }
    Graphiques::Dessiner(c, bande.Left, bande.Top, b);
  }
  if (FTabIndex >= 0 && FTabIndex < NombreOnglets())
    DessinerOnglet(c, FTabIndex, rects[FTabIndex], FTabIndex == FChaud, true);
}

namespace OvbsSkinTabs {

TFont PoliceOnglets(const TFont& APoliceControle, bool AUseSkinFont, const TFont* APoliceSkin) {
  if (!AUseSkinFont) return APoliceControle;
  TFont f = APoliceControle;
  if (APoliceSkin) {
    f.Name = APoliceSkin->Name;
    f.Style = APoliceSkin->Style;
    f.SetHeight(APoliceSkin->Height());
  } else {
    f.Name = u"Arial";
    f.Style = TFontStyles{};
    f.SetHeight(-12);
  }
  return f;
}

void AppliquerPoliceSkin(const TFont& APoliceSkin, TColor ATexteNormal, TFont& APolice, Integer& ATabHeight) {
  APolice.SetHeight(APoliceSkin.Height() - 2);
  APolice.Color = ATexteNormal;
  ATabHeight = 6 - APoliceSkin.Height();
}

}  // namespace OvbsSkinTabs

// --- tab sheets ---

TOvbsSkinTabSheet::TOvbsSkinTabSheet(TComposant* AOwner) : TCustomControl(AOwner) {
  FBorderWidth = 5;
  SetVisible(false);
}

TOvbsSkinTabSheet::~TOvbsSkinTabSheet() { SetPageControl(nullptr); }

void TOvbsSkinTabSheet::SetPageControl(TOvbsSkinPageControl* APageControl) {
  if (APageControl == FPageControl) return;
  if (FPageControl) FPageControl->Retirer(this);
  FPageControl = APageControl;
  if (FPageControl) FPageControl->Inserer(this);
}

void TOvbsSkinTabSheet::SetTabVisible(bool AValeur) {
  FTabVisible = AValeur;
  if (FPageControl) FPageControl->PlacerPages();
}

Integer TOvbsSkinTabSheet::BorderWidth() const {
  if (!FPageControl) return FBorderWidth;
  return OvArrondi::BordureDansArrondi(FBorderWidth, FPageControl->Arrondi().GetLargeurBordure(),
                                         FPageControl->Arrondi().GetRayonCourbure());
}

void TOvbsSkinTabSheet::SetCaption(StringView ATexte) {
  Caption = String(ATexte);
  if (FPageControl) FPageControl->Invalidate();
}

Integer TOvbsSkinTabSheet::TabIndex() const {
  if (!FPageControl || !FTabVisible) return -1;
  Integer index = 0;
  for (Integer i = 0; i < FPageControl->PageCount(); ++i) {
    TOvbsSkinTabSheet* p = FPageControl->Pages(i);
    if (p == this) return index;
    if (p->TabVisible()) ++index;
  }
  return -1;
}

TRect TOvbsSkinTabSheet::ZoneClient() const {
  const Integer b = BorderWidth();
  return Rect(b, b, Width() - b, Height() - b);
}

void TOvbsSkinTabSheet::SetEnabled(bool AValeur) {
  TCustomControl::SetEnabled(AValeur);
  // The tab's text changes colour.
  if (FPageControl) FPageControl->Invalidate();
}

void TOvbsSkinTabSheet::Paint() {
  TCanvas& c = *Canvas();
  // The skin's client picture tiled over the whole sheet, when the page control's skin has one.
  const TbsSkinData* skin = FPageControl ? FPageControl->GetSkinDataPack() : nullptr;
  if (const TBitmap* image = skin ? skin->ImageClient() : nullptr; image && image->Width() > 0 && image->Height() > 0) {
    for (Integer y = 0; y < Height(); y += image->Height())
      for (Integer x = 0; x < Width(); x += image->Width()) Graphiques::Dessiner(c, x, y, *image);
    return;
  }
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = FPageControl && FPageControl->Couleurs().AvecSkin ? FPageControl->Couleurs().Fond : clBtnFace;
  c.FillRect(ClientRect());
}

// --- page control ---

TOvbsSkinPageControl::TOvbsSkinPageControl(TComposant* AOwner) : TOvbsSkinOnglets(AOwner) {}

TOvbsSkinPageControl::~TOvbsSkinPageControl() {
  for (TOvbsSkinTabSheet* p : FPages) p->FPageControl = nullptr;
}

void TOvbsSkinPageControl::Inserer(TOvbsSkinTabSheet* APage) {
  FPages.push_back(APage);
  APage->SetParent(this);
  if (FTabIndex < 0 && APage->TabVisible()) FTabIndex = APage->TabIndex();
  PlacerPages();
}

void TOvbsSkinPageControl::Retirer(TOvbsSkinTabSheet* APage) {
  TOvbsSkinTabSheet* active = ActivePage();
  FPages.erase(std::remove(FPages.begin(), FPages.end(), APage), FPages.end());
  FTabIndex = active && active != APage ? active->TabIndex() : (NombreOnglets() > 0 ? 0 : -1);
  if (!EnDestruction()) PlacerPages();
}

Integer TOvbsSkinPageControl::NombreOnglets() const {
  return static_cast<Integer>(std::count_if(FPages.begin(), FPages.end(), [](auto* p) { return p->TabVisible(); }));
}

TOvbsSkinTabSheet* TOvbsSkinPageControl::PageDeLOnglet(Integer AIndex) const {
  if (AIndex < 0) return nullptr;
  Integer index = 0;
  for (TOvbsSkinTabSheet* p : FPages)
    if (p->TabVisible() && index++ == AIndex) return p;
  return nullptr;
}

String TOvbsSkinPageControl::TexteOnglet(Integer AIndex) const {
  TOvbsSkinTabSheet* p = PageDeLOnglet(AIndex);
  return p ? p->Caption : String();
}

bool TOvbsSkinPageControl::OngletDesactive(Integer AIndex) const {
  TOvbsSkinTabSheet* p = PageDeLOnglet(AIndex);
  return p && !p->Enabled();
}

void TOvbsSkinPageControl::SetActivePage(TOvbsSkinTabSheet* APage) {
  if (APage && APage->PageControl() == this) SetTabIndex(APage->TabIndex());
}

void TOvbsSkinPageControl::SetTabIndex(Integer AIndex) {
  TOvbsSkinOnglets::SetTabIndex(AIndex);
  PlacerPages();
}

void TOvbsSkinPageControl::Resize() {
  TOvbsSkinOnglets::Resize();
  PlacerPages();
}

void TOvbsSkinPageControl::PlacerPages() {
  if (FTabIndex >= NombreOnglets()) FTabIndex = NombreOnglets() - 1;
  EvaluerFleches();
  const TRect a = RectAffichageOnglets();
  TOvbsSkinTabSheet* active = ActivePage();
  for (TOvbsSkinTabSheet* p : FPages) {
    // Inside the outline's border.
    const Integer b = static_cast<Integer>(Arrondi().GetLargeurBordure());
    p->SetBounds(a.Left + b, a.Top + b, std::max(0, a.Width() - 2 * b), std::max(0, a.Height() - 2 * b));
    p->SetVisible(p == active);
  }
  Invalidate();
}

void TOvbsSkinPageControl::SurSkinData(TOvbsSkinData* ASkinData) {
  TOvbsSkinOnglets::SurSkinData(ASkinData);
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  FCouleurs.TexteDesactiveActif = j.CouleurMoyen1;
  FCouleurs.TexteDesactiveInactif = j.CouleurFoncee;
  if (TOvbsSkinTabSheet* p = ActivePage()) p->Invalidate();
}

}  // namespace ql
