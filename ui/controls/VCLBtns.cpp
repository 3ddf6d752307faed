#include "ui/controls/VCLBtns.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

#include "ui/vcl/Actions.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace VCLBtns {

namespace {
Integer Marge(Integer AValeur) { return std::max(0, AValeur); }
TRect Placer(TPoint APoint, TSize ATaille) { return Bounds(APoint.X, APoint.Y, ATaille.cx, ATaille.cy); }
}  // namespace

Integer NombreImagesGlyphe(Integer ALargeur, Integer AHauteur) {
  if (AHauteur <= 0 || ALargeur % AHauteur != 0) return 1;
  const Integer n = ALargeur / AHauteur;
  return n >= 1 && n <= 4 ? n : 1;
}

TDispositionBouton Disposer(const TParametresDisposition& p, const TMesureTexte& AMesurer) {
  const Integer W = p.Zone.Width(), H = p.Zone.Height();
  const TSize g = p.Glyphe;
  const bool avecGlyphe = g.cx > 0 && g.cy > 0;
  const Integer espace = avecGlyphe && p.AvecTexte ? p.Spacing : 0;
  const Integer gmh = Marge(p.GlyphHorizMargin), gmv = Marge(p.GlyphVertMargin);
  const Integer cmh = Marge(p.CaptionHorizMargin), cmv = Marge(p.CaptionVertMargin);
  // The caption's area, less the room the glyph takes on its side.
  TRect zone = Rect(cmh, cmv, W - cmh, H - cmv);
  TSize t = p.AvecTexte ? AMesurer(zone) : TSize{};
  if (avecGlyphe) {
    switch (p.GlyphAlign) {
      case TTymButtonAlign::baLeft: zone.Left = std::max(zone.Left, gmh + espace + g.cx); break;
      case TTymButtonAlign::baRight: zone.Right = std::min(zone.Right, W - (gmh + espace + g.cx)); break;
      case TTymButtonAlign::baTop: zone.Top = std::max(zone.Top, gmv + espace + g.cy); break;
      case TTymButtonAlign::baBottom: zone.Bottom = std::min(zone.Bottom, H - (gmv + espace + g.cy)); break;
      case TTymButtonAlign::baCenter: break;
    }
    if (p.AvecTexte && (t.cx > zone.Width() || t.cy > zone.Height())) t = AMesurer(zone);
  }
  TPoint pg, pt;
  TRect texte;
  if (p.GlyphAlign == p.CaptionAlign) {
    // One block laid out by the layout, then pushed against the common side.
    TSize bloc;
    switch (p.Layout) {
      case TTymButtonLayout::blGlyphLeft:
      case TTymButtonLayout::blGlyphRight:
        bloc = {g.cx + espace + t.cx, std::max(g.cy, t.cy)};
        pg.Y = (bloc.cy - g.cy) / 2;
        pt.Y = (bloc.cy - t.cy) / 2;
        pg.X = p.Layout == TTymButtonLayout::blGlyphLeft ? 0 : t.cx + espace;
        pt.X = p.Layout == TTymButtonLayout::blGlyphLeft ? g.cx + espace : 0;
        break;
      case TTymButtonLayout::blGlyphTop:
      case TTymButtonLayout::blGlyphBottom:
        bloc = {std::max(g.cx, t.cx), g.cy + espace + t.cy};
        pg.X = (bloc.cx - g.cx) / 2;
        pt.X = (bloc.cx - t.cx) / 2;
        pg.Y = p.Layout == TTymButtonLayout::blGlyphTop ? 0 : t.cy + espace;
        pt.Y = p.Layout == TTymButtonLayout::blGlyphTop ? g.cy + espace : 0;
        break;
      case TTymButtonLayout::blGlyphCenter:
        bloc = {std::max(g.cx, t.cx), std::max(g.cy, t.cy)};
        pg = {(bloc.cx - g.cx) / 2, (bloc.cy - g.cy) / 2};
        pt = {(bloc.cx - t.cx) / 2, (bloc.cy - t.cy) / 2};
        break;
    }
    // The element nearer to the side sits at its own margin (the larger margin when level).
    auto contre = [](Integer AEcartGlyphe, Integer AEcartTexte, Integer AMargeGlyphe, Integer AMargeTexte) {
      if (AEcartGlyphe < AEcartTexte) return AMargeGlyphe - AEcartGlyphe;
      if (AEcartTexte < AEcartGlyphe) return AMargeTexte - AEcartTexte;
      return std::max(AMargeGlyphe, AMargeTexte) - AEcartGlyphe;
    };
    TPoint b{(W - bloc.cx) / 2, (H - bloc.cy) / 2};
    const Integer gxDroite = bloc.cx - pg.X - g.cx, txDroite = bloc.cx - pt.X - t.cx;
    const Integer gyBas = bloc.cy - pg.Y - g.cy, tyBas = bloc.cy - pt.Y - t.cy;
    switch (p.GlyphAlign) {
      case TTymButtonAlign::baLeft: b.X = contre(pg.X, pt.X, gmh, cmh); break;
      case TTymButtonAlign::baRight: b.X = W - bloc.cx - contre(gxDroite, txDroite, gmh, cmh); break;
      case TTymButtonAlign::baTop: b.Y = contre(pg.Y, pt.Y, gmv, cmv); break;
      case TTymButtonAlign::baBottom: b.Y = H - bloc.cy - contre(gyBas, tyBas, gmv, cmv); break;
      case TTymButtonAlign::baCenter: break;
    }
    pg = {b.X + pg.X, b.Y + pg.Y};
    pt = {b.X + pt.X, b.Y + pt.Y};
    texte = Placer(pt, t);
  } else {
    // Each on its own side at its own margins, centred otherwise.
    pg = {(W - g.cx) / 2, (H - g.cy) / 2};
    switch (p.GlyphAlign) {
      case TTymButtonAlign::baLeft: pg.X = gmh; break;
      case TTymButtonAlign::baRight: pg.X = W - gmh - g.cx; break;
      case TTymButtonAlign::baTop: pg.Y = gmv; break;
      case TTymButtonAlign::baBottom: pg.Y = H - gmv - g.cy; break;
      case TTymButtonAlign::baCenter: break;
    }
    pt = {zone.Left + (zone.Width() - t.cx) / 2, zone.Top + (zone.Height() - t.cy) / 2};
    switch (p.CaptionAlign) {
      case TTymButtonAlign::baLeft: pt.X = zone.Left; break;
      case TTymButtonAlign::baRight: pt.X = zone.Right - t.cx; break;
      case TTymButtonAlign::baTop: pt.Y = zone.Top; break;
      case TTymButtonAlign::baBottom: pt.Y = zone.Bottom - t.cy; break;
      case TTymButtonAlign::baCenter: break;
    }
    texte = Placer(pt, t);
    // The caption keeps the full width of its area when not against a side.
    if (p.CaptionAlign != TTymButtonAlign::baLeft && p.CaptionAlign != TTymButtonAlign::baRight && p.AvecTexte) {
      texte.Left = zone.Left;
      texte.Right = zone.Right;
    }
  }
  const Integer dx = p.Zone.Left + p.Decalage, dy = p.Zone.Top + p.Decalage;
  TDispositionBouton d;
  d.Glyphe = avecGlyphe ? Placer(TPoint{pg.X + dx, pg.Y + dy}, g) : TRect{};
  d.Texte = Rect(texte.Left + dx, texte.Top + dy, texte.Right + dx, texte.Bottom + dy);
  return d;
}

void ImageEtat(const TBitmap& ABande, Integer ANumGlyphs, TTymButtonState AEtat, TColor ATransparente,
               TBitmap& AImage) {
  const Integer n = std::clamp(ANumGlyphs, 1, 4);
  const Integer largeur = ABande.Width() / n, hauteur = ABande.Height();
  Integer index = static_cast<Integer>(AEtat);
  const bool embosse = AEtat == TTymButtonState::bsDisabled && index >= n;
  if (index >= n) index = 0;
  const Integer marge = embosse ? 1 : 0;
  AImage.SetSize(largeur + marge, hauteur + marge);
  for (Integer y = 0; y < hauteur + marge; ++y)
    for (Integer x = 0; x < largeur + marge; ++x) AImage.SetPixel(x, y, ATransparente);
  auto opaque = [&](Integer x, Integer y) { return ABande.Pixel(index * largeur + x, y) != ATransparente; };
  if (!embosse) {
    for (Integer y = 0; y < hauteur; ++y)
      for (Integer x = 0; x < largeur; ++x) AImage.SetPixel(x, y, ABande.Pixel(index * largeur + x, y));
  } else {
    const TColor clair = Couleurs::ColorToRGB(clBtnHighlight), ombre = Couleurs::ColorToRGB(clBtnShadow);
    for (Integer y = 0; y < hauteur; ++y)
      for (Integer x = 0; x < largeur; ++x)
        if (opaque(x, y)) AImage.SetPixel(x + 1, y + 1, clair);
    for (Integer y = 0; y < hauteur; ++y)
      for (Integer x = 0; x < largeur; ++x)
        if (opaque(x, y)) AImage.SetPixel(x, y, ombre);
  }
  AImage.Transparent = true;
  AImage.TransparentColor = ATransparente;
}

namespace {
// Buttons alive, and the cache they share.
Integer BoutonsVivants = 0;
std::unique_ptr<TGlyphCache> CacheGlyphes;
}  // namespace

TGlyphCache* GlyphCache() { return CacheGlyphes.get(); }

}  // namespace VCLBtns

TGlyphList::TGlyphList(Integer AWidth, Integer AHeight) : FWidth(AWidth), FHeight(AHeight) {}

TGlyphList::~TGlyphList() = default;

Integer TGlyphList::AddMasked(const TBitmap& AImage, TColor AMaskColor) {
  Possede<TBitmap> image(Construire<TBitmap>());
  image->Assign(&AImage);
  image->Transparent = true;
  image->TransparentColor = AMaskColor;
  const auto libre = std::find(FImages.begin(), FImages.end(), nullptr);
  ++FCount;
  if (libre != FImages.end()) {
    *libre = std::move(image);
    return static_cast<Integer>(libre - FImages.begin());
  }
  FImages.push_back(std::move(image));
  return static_cast<Integer>(FImages.size()) - 1;
}

void TGlyphList::Delete(Integer AIndex) {
  if (AIndex < 0 || AIndex >= static_cast<Integer>(FImages.size()) || !FImages[AIndex]) return;
  FImages[AIndex].reset();
  --FCount;
  // Trailing free places are dropped so that the list does not only grow.
  while (!FImages.empty() && !FImages.back()) FImages.pop_back();
}

void TGlyphList::Draw(TCanvas& ACanvas, Integer X, Integer Y, Integer AIndex) const {
  if (AIndex < 0 || AIndex >= static_cast<Integer>(FImages.size()) || !FImages[AIndex]) return;
  Graphiques::Dessiner(ACanvas, X, Y, *FImages[AIndex]);
}

TGlyphCache::TGlyphCache() = default;

TGlyphCache::~TGlyphCache() = default;

TGlyphList* TGlyphCache::GetList(Integer AWidth, Integer AHeight) {
  auto liste = std::find_if(FListes.begin(), FListes.end(), [&](const std::unique_ptr<TGlyphList>& l) {
    return l->Width() == AWidth && l->Height() == AHeight;
  });
  TGlyphList* l = liste != FListes.end() ? liste->get()
                                         : FListes.emplace_back(std::make_unique<TGlyphList>(AWidth, AHeight)).get();
  ++l->FUsers;
  return l;
}

void TGlyphCache::ReturnList(TGlyphList* AList) {
  const auto liste = std::find_if(FListes.begin(), FListes.end(),
                                  [&](const std::unique_ptr<TGlyphList>& l) { return l.get() == AList; });
  if (liste == FListes.end()) return;
  if (--AList->FUsers <= 0) FListes.erase(liste);
}

// The Enter and Escape keys of the button's window, for its default and cancel parts.
struct TTymSpeedButton::TRaccourcis {
  QPointer<QShortcut> Entree, Echap, EntreePave, Accelerateur;
  ~TRaccourcis() {
    delete Entree.data();
    delete Echap.data();
    delete EntreePave.data();
    delete Accelerateur.data();
  }
};

TTymSpeedButton::TTymSpeedButton(TComposant* AOwner) : TGraphicControl(AOwner) {
  if (VCLBtns::BoutonsVivants++ == 0) VCLBtns::CacheGlyphes = std::make_unique<TGlyphCache>();
  SetBounds(0, 0, 23, 22);
}

TTymSpeedButton::~TTymSpeedButton() {
  LibererImages();
  if (--VCLBtns::BoutonsVivants == 0) VCLBtns::CacheGlyphes.reset();
}

void TTymSpeedButton::LibererImages() {
  for (Integer e = 0; e < 4; ++e) {
    if (!FListes[e]) continue;
    FListes[e]->Delete(FIndex[e]);
    if (TGlyphCache* cache = VCLBtns::GlyphCache()) cache->ReturnList(FListes[e]);
    FListes[e] = nullptr;
    FIndex[e] = -1;
  }
}

std::pair<TGlyphList*, Integer> TTymSpeedButton::ImageGlyphe(TTymButtonState AEtat) {
  const auto e = static_cast<Integer>(AEtat);
  if (!FListes[e] && FGlyphe) {
    TBitmap image;
    VCLBtns::ImageEtat(*FGlyphe, FNumGlyphs, AEtat, FCouleurTransparente, image);
    // A strip narrower than its image count has no image to draw.
    if (image.Width() <= 0 || image.Height() <= 0) return {nullptr, -1};
    FListes[e] = VCLBtns::GlyphCache()->GetList(image.Width(), image.Height());
    FIndex[e] = FListes[e]->AddMasked(image, FCouleurTransparente);
  }
  return {FListes[e], FIndex[e]};
}

void TTymSpeedButton::EnabledChanged() {
  if (!Enabled()) FPresse = FDedans = false;
  LibererImages();
  Invalidate();
}

void TTymSpeedButton::SysColorChange() {
  LibererImages();
  Invalidate();
}

void TTymSpeedButton::SetMarge(Integer AIndex, Integer AValeur) {
  if (AValeur < -1) return;
  FMarges[AIndex] = AValeur;
  Invalidate();
}

void TTymSpeedButton::SetNumGlyphs(Integer AValeur) {
  FNumGlyphs = std::clamp(AValeur, 1, 4);
  LibererImages();
  Invalidate();
}

void TTymSpeedButton::SetGlyph(const TGraphic* AGlyphe) {
  LibererImages();
  FImageAction = -1;
  if (!AGlyphe || AGlyphe->Empty()) {
    FGlyphe.reset();
  } else {
    FGlyphe.reset(Construire<TBitmap>());
    FGlyphe->Assign(AGlyphe);
    FNumGlyphs = VCLBtns::NombreImagesGlyphe(FGlyphe->Width(), FGlyphe->Height());
  }
  Invalidate();
}

void TTymSpeedButton::SetGlyphTransparentColor(TColor ACouleur) {
  FCouleurTransparente = ACouleur;
  LibererImages();
  Invalidate();
}

void TTymSpeedButton::SetCaption(StringView ATexte) {
  Caption = String(ATexte);
  InstallerRaccourcis();
  Invalidate();
}

void TTymSpeedButton::SetDown(bool AValeur) {
  if (GroupIndex == 0) AValeur = false;
  if (AValeur == FDown) return;
  FDown = AValeur;
  // One button down in a group: the others of the same parent go up.
  if (FDown && Parent())
    for (TControle* c : Parent()->Controls())
      if (auto* b = dynamic_cast<TTymSpeedButton*>(c); b && b != this && b->GroupIndex == GroupIndex && b->FDown) {
        b->FDown = false;
        b->Invalidate();
      }
  Invalidate();
}

void TTymSpeedButton::SetDefault(bool AValeur) {
  FDefault = AValeur;
  InstallerRaccourcis();
  Invalidate();
}

void TTymSpeedButton::SetCancel(bool AValeur) {
  FCancel = AValeur;
  InstallerRaccourcis();
}

void TTymSpeedButton::SetParent(TControle* AParent) {
  TGraphicControl::SetParent(AParent);
  InstallerRaccourcis();
}

void TTymSpeedButton::InstallerRaccourcis() {
  FRaccourcis.reset();
  const QKeySequence accelerateur = QKeySequence::mnemonic(PontQt::VersQString(Caption));
  if (!FDefault && !FCancel && accelerateur.isEmpty()) return;
  QWidget* fenetre = Widget()->window();
  if (!fenetre || fenetre == Widget()) return;
  FRaccourcis = std::make_unique<TRaccourcis>();
  auto creer = [&](const QKeySequence& ATouches, Word AVk) {
    auto* r = new QShortcut(ATouches, fenetre);
    r->setContext(Qt::WindowShortcut);
    QObject::connect(r, &QShortcut::activated, r, [this, AVk] {
      if (AVk != 0)
        ToucheDialogue(AVk, TShiftState{});
      else if (Enabled())
        Click();
    });
    return r;
  };
  // The caption's accelerator character (Alt and the letter after "&") clicks the button.
  if (!accelerateur.isEmpty()) FRaccourcis->Accelerateur = creer(accelerateur, 0);
  if (FDefault) {
    FRaccourcis->Entree = creer(QKeySequence(Qt::Key_Return), VK_RETURN);
    FRaccourcis->EntreePave = creer(QKeySequence(Qt::Key_Enter), VK_RETURN);
  }
  if (FCancel) FRaccourcis->Echap = creer(QKeySequence(Qt::Key_Escape), VK_ESCAPE);
}

bool TTymSpeedButton::ToucheDialogue(Word AKey, TShiftState AShift) {
  if (!Enabled()) return false;
  if (AShift.Contains(TShiftStateItem::ssShift) || AShift.Contains(TShiftStateItem::ssCtrl) ||
      AShift.Contains(TShiftStateItem::ssAlt))
    return false;
  if ((AKey == VK_RETURN && FDefault) || (AKey == VK_ESCAPE && FCancel)) {
    Click();
    return true;
  }
  return false;
}

void TTymSpeedButton::Click() {
  if (!Enabled()) return;
  if (GroupIndex != 0) SetDown(FDown && AllowAllUp ? false : true);
  // The modal result first goes to the parent form.
  if (ModalResult != TModalResult::mrNone)
    for (TControle* c = Parent(); c; c = c->Parent())
      if (auto* f = dynamic_cast<TFiche*>(c)) {
        f->SetModalResult(ModalResult);
        break;
      }
  TGraphicControl::Click();
}

void TTymSpeedButton::DblClick() {
  if (Enabled() && FDown && OnDblClick) OnDblClick(this);
}

void TTymSpeedButton::MouseEnter() {
  FSurvol = true;
  if (Flat) Invalidate();
}

void TTymSpeedButton::MouseLeave() {
  FSurvol = false;
  if (Flat) Invalidate();
}

void TTymSpeedButton::MouseDown(TMouseButton AButton, Integer, Integer) {
  if (AButton != TMouseButton::mbLeft || !Enabled()) return;
  FPresse = true;
  FDedans = true;
  Invalidate();
}

void TTymSpeedButton::MouseMove(Integer X, Integer Y) {
  if (!FPresse) return;
  const bool dedans = ClientRect().Contient({X, Y});
  if (dedans == FDedans) return;
  FDedans = dedans;
  Invalidate();
}

void TTymSpeedButton::MouseUp(TMouseButton AButton, Integer, Integer) {
  if (AButton != TMouseButton::mbLeft) return;
  FPresse = false;
  FDedans = false;
  Invalidate();
}

TTymButtonState TTymSpeedButton::Etat() const {
  if (!Enabled()) return TTymButtonState::bsDisabled;
  if (FPresse && FDedans && !FDown) return TTymButtonState::bsDown;
  if (FDown) return GroupIndex != 0 ? TTymButtonState::bsExclusive : TTymButtonState::bsDown;
  return TTymButtonState::bsUp;
}

bool TTymSpeedButton::CadreVisible() const { return !Flat || (FSurvol && Enabled()); }

VCLBtns::TDispositionBouton TTymSpeedButton::Disposition() {
  VCLBtns::TParametresDisposition p;
  p.Zone = ClientRect();
  if (Flat) p.Zone = Rect(1, 1, Width() - 1, Height() - 1);
  if (FGlyphe) p.Glyphe = TSize{FGlyphe->Width() / FNumGlyphs, FGlyphe->Height()};
  p.AvecTexte = !Caption.empty();
  p.GlyphAlign = GlyphAlign;
  p.CaptionAlign = CaptionAlign;
  p.Layout = Layout;
  p.Spacing = Spacing;
  p.GlyphHorizMargin = FMarges[2];
  p.GlyphVertMargin = FMarges[3];
  p.CaptionHorizMargin = FMarges[0];
  p.CaptionVertMargin = FMarges[1];
  const TTymButtonState e = Etat();
  p.Decalage = e == TTymButtonState::bsDown || e == TTymButtonState::bsExclusive ? BevelInnerWidth + BevelOuterWidth : 0;
  const Cardinal drapeaux = (WordWrap ? DT_WORDBREAK : DT_SINGLELINE) |
                            (CaptionAlignment == TAlignment::taRightJustify ? DT_RIGHT
                             : CaptionAlignment == TAlignment::taCenter   ? DT_CENTER
                                                                          : DT_LEFT);
  TCanvas mesure(nullptr);
  mesure.Font = Font();
  const String texte = Caption;
  return VCLBtns::Disposer(p, [&](const TRect& AZone) {
    TRect r = Rect(0, 0, std::max(0, AZone.Width()), 0);
    mesure.DrawText(texte, r, drapeaux | DT_CALCRECT);
    return TSize{r.Width(), r.Height()};
  });
}

void TTymSpeedButton::Paint() {
  TCanvas& c = *Canvas();
  const TTymButtonState e = Etat();
  if (!Transparent) {
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = e == TTymButtonState::bsDisabled ? ColorBtnDisabled
                    : e == TTymButtonState::bsDown    ? ColorBtnDown
                    : e == TTymButtonState::bsExclusive ? ColorBtnExclusive
                                                        : ColorBtnUp;
    c.FillRect(ClientRect());
  }
  const VCLBtns::TDispositionBouton d = Disposition();
  if (const auto [liste, index] = ImageGlyphe(e); liste) liste->Draw(c, d.Glyphe.Left, d.Glyphe.Top, index);
  c.Pen.Width = 1;
  if (!Caption.empty()) {
    c.Font = Font();
    c.Brush.Style = TBrushStyle::bsClear;
    const Cardinal drapeaux = (WordWrap ? DT_WORDBREAK : DT_SINGLELINE) |
                              (CaptionAlignment == TAlignment::taRightJustify ? DT_RIGHT
                               : CaptionAlignment == TAlignment::taCenter   ? DT_CENTER
                                                                            : DT_LEFT);
    if (e == TTymButtonState::bsDisabled && WithFontDisabled) {
      TRect r = Rect(d.Texte.Left + 1, d.Texte.Top + 1, d.Texte.Right + 1, d.Texte.Bottom + 1);
      c.Font.Color = clBtnHighlight;
      c.DrawText(Caption, r, drapeaux);
      c.Font.Color = clBtnShadow;
    }
    TRect r = d.Texte;
    c.DrawText(Caption, r, drapeaux);
    c.Brush.Style = TBrushStyle::bsSolid;
  }
  if (FDefault) {
    c.Pen.Style = TPenStyle::psDot;
    c.Pen.Color = clBlack;
    c.Brush.Style = TBrushStyle::bsClear;
    const TRect& autour = Caption.empty() ? d.Glyphe : d.Texte;
    c.Rectangle(Rect(autour.Left - 1, autour.Top - 1, autour.Right + 1, autour.Bottom + 1));
    c.Pen.Style = TPenStyle::psSolid;
    c.Brush.Style = TBrushStyle::bsSolid;
  }
  // The frame: sunken when down, raised otherwise (in flat mode only under the mouse).
  const bool enfonce = e == TTymButtonState::bsDown || e == TTymButtonState::bsExclusive;
  if (!enfonce && !CadreVisible()) return;
  TRect r = ClientRect();
  if (BorderStyle == TBorderStyle::bsSingle)
    Cadre3D(r, enfonce ? clBlack : clWhite, enfonce ? clWhite : clBlack, 1);
  if (BevelOuterWidth > 0)
    Cadre3D(r, enfonce ? BevelOuterShadowColor : BevelOuterLightColor, enfonce ? BevelOuterLightColor : BevelOuterShadowColor,
            BevelOuterWidth);
  if (BevelInnerWidth > 0)
    Cadre3D(r, enfonce ? BevelInnerShadowColor : BevelInnerLightColor, enfonce ? BevelInnerLightColor : BevelInnerShadowColor,
            BevelInnerWidth);
}

// --- Actions ---

namespace VCLBtns {
// The speed button's link: besides the common properties, the group, the check mark as the down
// state of a grouped button and the action's picture.
class TSpeedButtonActionLink : public TControlActionLink {
  QL_CLASS(TSpeedButtonActionLink, TControlActionLink)

 public:
  explicit TSpeedButtonActionLink(TTymSpeedButton* AClient) : TControlActionLink(AClient), FBouton(AClient) {}
  bool IsCheckedLinked() const override {
    const TCustomAction* a = ActionPersonnalisee();
    return a && FBouton->GroupIndex != 0 && FBouton->Down() == a->Checked();
  }
  bool IsGroupIndexLinked() const override {
    const TCustomAction* a = ActionPersonnalisee();
    return a && FBouton->GroupIndex == a->GroupIndex();
  }
  bool IsImageIndexLinked() const override { return EstPersonnalisee() && FBouton->GlypheDeLAction(FAction); }
  void SetChecked(bool AValue) override {
    if (IsCheckedLinked()) FBouton->SetDown(AValue);
  }
  void SetGroupIndex(Integer AValue) override {
    if (IsGroupIndexLinked()) FBouton->GroupIndex = AValue;
  }
  void SetImageIndex(Integer AValue) override {
    if (IsImageIndexLinked()) FBouton->ImageActionChangee(FAction, AValue);
  }

 private:
  TTymSpeedButton* FBouton;
};
}  // namespace VCLBtns

Possede<TControlActionLink> TTymSpeedButton::CreerLienAction() {
  return Possede<TControlActionLink>(Construire<VCLBtns::TSpeedButtonActionLink>(this));
}

void TTymSpeedButton::ActionChange(TBasicAction* AAction, bool ACheckDefaults) {
  TGraphicControl::ActionChange(AAction, ACheckDefaults);
  const auto* a = dynamic_cast<const TCustomAction*>(AAction);
  if (!a) return;
  if (ACheckDefaults || GroupIndex == 0) GroupIndex = a->GroupIndex();
  if (GroupIndex != 0) SetDown(a->Checked());
  if (!FGlyphe) ImageActionChangee(AAction, a->ImageIndex());
}

bool TTymSpeedButton::GlypheDeLAction(const TBasicAction* AAction) const {
  const auto* a = dynamic_cast<const TCustomAction*>(AAction);
  return a && (!FGlyphe || (FImageAction >= 0 && FImageAction == a->ImageIndex()));
}

void TTymSpeedButton::ImageActionChangee(const TBasicAction* AAction, Integer AImageIndex) {
  // The picture is drawn on the glyph's own transparent colour, which the button leaves out.
  TBitmap image;
  const bool avecImage = Actions::ImageDeLAction(AAction, AImageIndex, FCouleurTransparente, image);
  SetGlyph(avecImage ? &image : nullptr);
  if (!avecImage) return;
  FNumGlyphs = 1;
  FImageAction = AImageIndex;
}

}  // namespace ql
