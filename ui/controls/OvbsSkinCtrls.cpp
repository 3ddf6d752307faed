#include "ui/controls/OvbsSkinCtrls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/rtl/ChainesRessources.h"
#include "ui/controls/OvArrondi.h"
#include "ui/vcl/Actions.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Menus.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvbsSkinCtrls {

Integer LargeurCharte(Integer ALargeurTexte, std::size_t ANombreCaracteres) {
  return std::max<Integer>(75, ALargeurTexte + (ANombreCaracteres < 26 ? 30 : 60));
}

void TasserRangee(std::vector<TRect>& ARangee, std::size_t AIndice, TLeftRight AAlignement) {
  if (ARangee.size() < 2 || AIndice >= ARangee.size()) return;
  const Integer gaucheRef = ARangee[AIndice].Left;
  auto deplacer = [](TRect& r, Integer gauche) {
    const Integer l = r.Width();
    r.Left = gauche;
    r.Right = gauche + l;
  };
  if (AAlignement == TLeftRight::taRightJustify) {
    for (std::size_t i = ARangee.size() - 1; i-- > 0;)
      if (i == AIndice || ARangee[i].Left <= gaucheRef)
        deplacer(ARangee[i], ARangee[i + 1].Left - ARangee[i].Width());
  } else {
    for (std::size_t i = 1; i < ARangee.size(); ++i)
      if (i == AIndice || ARangee[i].Left >= gaucheRef) deplacer(ARangee[i], ARangee[i - 1].Right);
  }
}

Integer ChoixImage(Integer ANumGlyphs, bool AEnabled, bool ADown, bool AHot) {
  if (ADown && AHot && ANumGlyphs > 2) return 3;
  if (AHot && ANumGlyphs > 3) return 4;
  return AEnabled || ANumGlyphs == 1 ? 1 : 2;
}

void ImageDeLaBande(const TBitmap& ABande, Integer ANombre, Integer AIndice, TBitmap& AImage) {
  const Integer l = ANombre > 0 ? ABande.Width() / ANombre : 0;
  const Integer gauche = (AIndice - 1) * l;
  if (l <= 0 || AIndice < 1 || AIndice > ANombre) {
    AImage.SetSize(0, 0);
    return;
  }
  AImage.SetSize(l, ABande.Height());
  for (Integer y = 0; y < ABande.Height(); ++y)
    for (Integer x = 0; x < l; ++x) AImage.SetPixel(x, y, ABande.Pixel(gauche + x, y));
  AImage.Transparent = ABande.Transparent;
  AImage.TransparentColor = ABande.TransparentColor;
}

TPlacement Placer(const TRect& c, TSize g, TSize t, Integer s, Integer m, TbsButtonLayout ALayout,
                  bool AEnfonce) {
  const Integer cx = c.Left + (c.Right - c.Left) / 2, cy = c.Top + (c.Bottom - c.Top) / 2;
  TPlacement p;
  const bool horizontal =
      ALayout == TbsButtonLayout::blGlyphLeft || ALayout == TbsButtonLayout::blGlyphRight;
  if (horizontal) {
    p.Glyphe.Y = cy - g.cy / 2;
    p.Texte.Y = cy - t.cy / 2;
  } else {
    p.Glyphe.X = cx - g.cx / 2;
    p.Texte.X = cx - t.cx / 2;
  }
  if (m == -1) {
    const Integer bloc = horizontal ? g.cx + t.cx + s : t.cy + g.cy + s;
    switch (ALayout) {
      case TbsButtonLayout::blGlyphLeft:
        p.Glyphe.X = cx - bloc / 2;
        p.Texte.X = cx + bloc / 2 - t.cx;
        break;
      case TbsButtonLayout::blGlyphRight:
        p.Texte.X = cx - bloc / 2;
        p.Glyphe.X = cx + bloc / 2 - g.cx;
        break;
      case TbsButtonLayout::blGlyphTop:
        p.Glyphe.Y = cy - bloc / 2;
        p.Texte.Y = cy + bloc / 2 - t.cy;
        break;
      case TbsButtonLayout::blGlyphBottom:
        p.Texte.Y = cy - bloc / 2;
        p.Glyphe.Y = cy + bloc / 2 - g.cy;
        break;
    }
  } else {
    switch (ALayout) {
      case TbsButtonLayout::blGlyphLeft:
        p.Glyphe.X = c.Left + m;
        p.Texte.X = c.Left + m + g.cx + s;
        break;
      case TbsButtonLayout::blGlyphRight:
        p.Glyphe.X = c.Right - g.cx - m;
        p.Texte.X = p.Glyphe.X - s - t.cx;
        break;
      case TbsButtonLayout::blGlyphTop:
        p.Glyphe.Y = c.Top + m;
        p.Texte.Y = p.Glyphe.Y + s + g.cy;
        break;
      case TbsButtonLayout::blGlyphBottom:
        p.Glyphe.Y = c.Bottom - g.cy - m;
        p.Texte.Y = p.Glyphe.Y - s - t.cy;
        break;
    }
  }
  if (AEnfonce) {
    p.Glyphe = {p.Glyphe.X + 1, p.Glyphe.Y + 1};
    p.Texte = {p.Texte.X + 1, p.Texte.Y + 1};
  }
  return p;
}


std::vector<TRect> BandesChanfrein(Integer w, Integer h) {
  return {Rect(0, 0, 2, 1),         Rect(0, 1, 1, 2),         Rect(0, h - 2, 1, h - 1), Rect(0, h - 1, 2, h),
          Rect(w - 3, 0, w, 1),     Rect(w - 2, 0, w, 2),     Rect(w - 1, 0, w, 3),     Rect(w - 1, h - 3, w, h - 2),
          Rect(w - 2, h - 2, w, h - 1), Rect(w - 3, h - 1, w, h)};
}

TRegionArrondie FormeArrondie(Integer ALargeur, Integer AHauteur) {
  TRegionArrondie r;
  TOvCustomArrondi::CalculerRegion(r, Rect(0, 0, ALargeur + 1, AHauteur + 1),
                                   TCoinsArrondis{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                                  TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit},
                                   5);
  return r;
}

bool DansFormeArrondie(Integer ALargeur, Integer AHauteur, Integer X, Integer Y) {
  return FormeArrondie(ALargeur, AHauteur).Contient(X, Y);
}

QL_RESOURCESTRING(OvbsUtils_RS_Annuler, u"Annuler");
QL_RESOURCESTRING(OvbsUtils_RS_Couper, u"Couper");
QL_RESOURCESTRING(OvbsUtils_RS_Copier, u"Copier");
QL_RESOURCESTRING(OvbsUtils_RS_Coller, u"Coller");
QL_RESOURCESTRING(OvbsUtils_RS_Supprimer, u"Supprimer");
QL_RESOURCESTRING(OvbsUtils_RS_SelectionnerTout, u"Sélectionner tout");

void RemplirMenuEdition(TPopupMenu& AMenu, const TEtatEdition& e) {
  auto ajouter = [&](StringView ACaption, bool AActif, const std::function<void()>& AAction) {
    TMenuItem* item = AMenu.Items()->Add(Construire<TMenuItem>());
    item->Caption = String(ACaption);
    item->Enabled = AActif;
    if (AAction) item->OnClick = [AAction](TMenuItem*) { AAction(); };
  };
  ajouter(LoadResString(OvbsUtils_RS_Annuler), e.PeutAnnuler, e.Annuler);
  ajouter(u"-", true, nullptr);
  ajouter(LoadResString(OvbsUtils_RS_Couper), e.Selection && !e.LectureSeule, e.Couper);
  ajouter(LoadResString(OvbsUtils_RS_Copier), e.Selection, e.Copier);
  ajouter(LoadResString(OvbsUtils_RS_Coller), e.TextePressePapiers && !e.LectureSeule, e.Coller);
  ajouter(LoadResString(OvbsUtils_RS_Supprimer), e.Selection && !e.LectureSeule, e.Supprimer);
  ajouter(u"-", true, nullptr);
  ajouter(LoadResString(OvbsUtils_RS_SelectionnerTout), !e.ToutSelectionne, e.SelectionnerTout);
}

}  // namespace OvbsSkinCtrls

// The button's own keys and focus, and the dialog keys of its window.
struct TOvbsSkinButton::TFiltreBouton : QObject {
  TOvbsSkinButton* Bouton = nullptr;
  QPointer<QWidget> Fenetre;
  int Raccourci = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == Bouton->Widget()) {
      switch (e->type()) {
        case QEvent::KeyPress:
          if (Bouton->ToucheEnfoncee(static_cast<QKeyEvent*>(e)->key())) return true;
          break;
        case QEvent::KeyRelease:
          if (Bouton->ToucheRelachee(static_cast<QKeyEvent*>(e)->key())) return true;
          break;
        case QEvent::FocusIn:
        case QEvent::FocusOut: Bouton->FocusChange(e->type() == QEvent::FocusIn); break;
        case QEvent::Shortcut:
          if (Bouton->Enabled() && Bouton->FCanFocused) {
            Bouton->Widget()->setFocus();
            Bouton->Click();
            return true;
          }
          break;
        default: break;
      }
    } else if (o == Fenetre && e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (Bouton->ToucheDialogue(k->key(), k->modifiers() & Qt::ShiftModifier)) return true;
    }
    return QObject::eventFilter(o, e);
  }
};

TOvbsSkinButton::TOvbsSkinButton(TComposant* AOwner)
    : TCustomControl(AOwner), FFiltre(std::make_unique<TFiltreBouton>()) {
  FFiltre->Bouton = this;
  Widget()->installEventFilter(FFiltre.get());
  Widget()->setFocusPolicy(Qt::StrongFocus);
  SetBounds(0, 0, 75, 26);
  TFont f;
  f.Name = u"Arial";
  f.Size = 8;
  SetFont(f);
}

TOvbsSkinButton::~TOvbsSkinButton() {
  if (Widget()) Widget()->removeEventFilter(FFiltre.get());
  if (FFiltre->Fenetre) FFiltre->Fenetre->removeEventFilter(FFiltre.get());
}

void TOvbsSkinButton::SetCanFocused(bool AValeur) {
  FCanFocused = AValeur;
  Widget()->setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::NoFocus);
}

bool TOvbsSkinButton::ToucheEnfoncee(Integer ATouche) {
  if (!FCanFocused || !Enabled()) return false;
  if (ATouche == Qt::Key_Space) {
    SetDown(true);
    return true;
  }
  if (ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter) {
    Click();
    return true;
  }
  return false;
}

bool TOvbsSkinButton::ToucheRelachee(Integer ATouche) {
  if (!FCanFocused || !Enabled() || ATouche != Qt::Key_Space) return false;
  SetDown(false);
  Click();
  return true;
}

bool TOvbsSkinButton::DefautActif() const {
  const QWidget* fenetre = Widget()->window();
  const QWidget* focus = fenetre ? fenetre->focusWidget() : nullptr;
  if (auto* b = dynamic_cast<TOvbsSkinButton*>(TControle::DeWidget(focus))) return b == this;
  return Default;
}

bool TOvbsSkinButton::ToucheDialogue(Integer ATouche, bool AShift) {
  if (!Enabled() || !Widget()->isVisible()) return false;
  if ((ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter) && DefautActif()) {
    Click();
    return true;
  }
  // Escape on a form whose cancel button cannot take the focus does nothing.
  if (ATouche == Qt::Key_Escape && Cancel && FCanFocused && !AShift && Widget()->focusPolicy() != Qt::NoFocus) {
    Click();
    return true;
  }
  return false;
}

void TOvbsSkinButton::FocusChange(bool AFocus) {
  // Losing the focus releases a push button held down.
  if (!AFocus && FGroupIndex == 0 && FDown) SetDown(false);
  if (FCanFocused) Invalidate();
}

void TOvbsSkinButton::ShowingChanged() {
  // The dialog keys reach the button through its window.
  QWidget* fenetre = Widget()->window();
  if (fenetre == Widget() || fenetre == FFiltre->Fenetre) return;
  if (FFiltre->Fenetre) FFiltre->Fenetre->removeEventFilter(FFiltre.get());
  FFiltre->Fenetre = fenetre;
  fenetre->installEventFilter(FFiltre.get());
}

void TOvbsSkinButton::SetCaption(StringView ACaption) {
  Caption = String(ACaption);
  // The caption's accelerator character.
  if (FFiltre->Raccourci) Widget()->releaseShortcut(FFiltre->Raccourci);
  FFiltre->Raccourci = 0;
  const QKeySequence touche = QKeySequence::mnemonic(PontQt::VersQString(Caption));
  if (!touche.isEmpty()) FFiltre->Raccourci = Widget()->grabShortcut(touche);
  AppliquerCharte();
  Invalidate();
}

void TOvbsSkinButton::SetGlyph(const TBitmap* AGlyph) {
  FImageAction = -1;
  if (AGlyph && !AGlyph->Empty()) {
    FGlyph = Possede<TBitmap>(Construire<TBitmap>());
    FGlyph->Assign(AGlyph);
  } else {
    FGlyph = nullptr;
  }
  Invalidate();
}

namespace OvbsSkinCtrls {
// The button's link: besides the common properties, the action's picture.
class TOvbsSkinButtonActionLink : public TControlActionLink {
  QL_CLASS(TOvbsSkinButtonActionLink, TControlActionLink)

 public:
  explicit TOvbsSkinButtonActionLink(TOvbsSkinButton* AClient) : TControlActionLink(AClient), FBouton(AClient) {}
  bool IsImageIndexLinked() const override { return EstPersonnalisee() && FBouton->GlypheDeLAction(FAction); }
  void SetImageIndex(Integer AValue) override {
    if (IsImageIndexLinked()) FBouton->ImageActionChangee(FAction, AValue);
  }

 private:
  TOvbsSkinButton* FBouton;
};
}  // namespace OvbsSkinCtrls

Possede<TControlActionLink> TOvbsSkinButton::CreerLienAction() {
  return Possede<TControlActionLink>(Construire<OvbsSkinCtrls::TOvbsSkinButtonActionLink>(this));
}

void TOvbsSkinButton::ActionChange(TBasicAction* AAction, bool ACheckDefaults) {
  TCustomControl::ActionChange(AAction, ACheckDefaults);
  const auto* a = dynamic_cast<const TCustomAction*>(AAction);
  if (a && !FGlyph) ImageActionChangee(AAction, a->ImageIndex());
}

bool TOvbsSkinButton::GlypheDeLAction(const TBasicAction* AAction) const {
  const auto* a = dynamic_cast<const TCustomAction*>(AAction);
  return a && (!FGlyph || (FImageAction >= 0 && FImageAction == a->ImageIndex()));
}

void TOvbsSkinButton::ImageActionChangee(const TBasicAction* AAction, Integer AImageIndex) {
  TBitmap image;
  const bool avecImage = Actions::ImageDeLAction(AAction, AImageIndex, clFuchsia, image);
  SetGlyph(avecImage ? &image : nullptr);
  if (!avecImage) return;
  NumGlyphs = 1;
  FImageAction = AImageIndex;
}

void TOvbsSkinButton::SetCharteGraphique(bool AValeur) {
  FCharteGraphique = AValeur;
  if (AValeur) AppliquerCharte();
}

void TOvbsSkinButton::AppliquerCharte() {
  if (!FCharteGraphique) return;
  const Integer largeur = OvbsSkinCtrls::LargeurCharte(
      TOvRetaillageObjet::LargeurTexteSelonPolice(Font(), Caption), Caption.size());
  const TRect r = BoundsRect();
  if (largeur == r.Width()) return;
  const Integer gauche =
      FGroupeAlignement == TLeftRight::taRightJustify ? r.Left - (largeur - r.Width()) : r.Left;
  SetBounds(gauche, r.Top, largeur, r.Height());
  if (FGroupeAlignementIndex != -1) TasserRangee();
}

std::vector<TOvbsSkinButton*> TOvbsSkinButton::Rangee() const {
  std::vector<TOvbsSkinButton*> r;
  if (!Parent()) return {const_cast<TOvbsSkinButton*>(this)};
  for (TControle* c : Parent()->Controls())
    if (auto* b = dynamic_cast<TOvbsSkinButton*>(c); b && b->FGroupeAlignementIndex == FGroupeAlignementIndex)
      r.push_back(b);
  // A button found later goes after those with the same left.
  std::stable_sort(r.begin(), r.end(), [](const TOvbsSkinButton* a, const TOvbsSkinButton* b) {
    return a->BoundsRect().Left < b->BoundsRect().Left;
  });
  return r;
}

void TOvbsSkinButton::TasserRangee() {
  const std::vector<TOvbsSkinButton*> rangee = Rangee();
  std::vector<TRect> places;
  std::size_t moi = 0;
  for (std::size_t i = 0; i < rangee.size(); ++i) {
    places.push_back(rangee[i]->BoundsRect());
    if (rangee[i] == this) moi = i;
  }
  OvbsSkinCtrls::TasserRangee(places, moi, FGroupeAlignement);
  for (std::size_t i = 0; i < rangee.size(); ++i)
    if (!(places[i] == rangee[i]->BoundsRect()))
      rangee[i]->SetBounds(places[i].Left, places[i].Top, places[i].Width(), places[i].Height());
}

void TOvbsSkinButton::SetGroupeAlignement(TLeftRight AValeur) {
  if (FGroupeAlignementIndex == -1) {
    FGroupeAlignement = AValeur;
    return;
  }
  for (TOvbsSkinButton* b : Rangee()) b->FGroupeAlignement = AValeur;
}

void TOvbsSkinButton::SetGroupeAlignementIndex(Integer AValeur) {
  FGroupeAlignementIndex = AValeur;
  if (AValeur != -1) TasserRangee();
}

void TOvbsSkinButton::SetGroupIndex(Integer AValeur) {
  FGroupIndex = AValeur;
  if (AValeur != 0) SetCanFocused(false);
}

void TOvbsSkinButton::SetDown(bool AValeur) {
  if (FDown == AValeur) return;
  FDown = AValeur;
  // A grouped button pressed releases the others of its group.
  if (AValeur && FGroupIndex != 0 && Parent())
    for (TControle* c : Parent()->Controls())
      if (auto* b = dynamic_cast<TOvbsSkinButton*>(c); b && b != this && b->FGroupIndex == FGroupIndex && b->FDown) {
        b->FDown = false;
        b->Invalidate();
      }
  Invalidate();
}

void TOvbsSkinButton::Click() {
  // The release of a grouped button is no activation: it happened at the press.
  if (std::exchange(FClicAIgnorer, false)) return;
  if (FCanFocused)
    for (TControle* p = Parent(); p; p = p->Parent())
      if (auto* fiche = dynamic_cast<TFiche*>(p)) {
        fiche->SetModalResult(ModalResult);
        break;
      }
  TCustomControl::Click();
}

void TOvbsSkinButton::MouseDown(TMouseButton AButton, Integer, Integer) {
  if (AButton != TMouseButton::mbLeft || !Enabled()) return;
  if (FCanFocused && !Widget()->hasFocus() && Widget()->isVisible()) Widget()->setFocus(Qt::MouseFocusReason);
  FPresse = true;
  if (!FDown) {
    FHot = true;
    SetDown(true);
    if (FGroupIndex != 0) Click();
  }
}

void TOvbsSkinButton::MouseUp(TMouseButton AButton, Integer X, Integer Y) {
  if (AButton != TMouseButton::mbLeft || !FPresse) return;
  FPresse = false;
  if (FGroupIndex != 0) {
    // A grouped button stays down; the class library's click after the release is not one.
    FClicAIgnorer = ClientRect().Contient({X, Y});
    return;
  }
  // Released inside, the class library's click activates the button.
  SetDown(false);
}

void TOvbsSkinButton::MouseEnter() {
  FHot = true;
  Invalidate();
}
void TOvbsSkinButton::MouseLeave() {
  FHot = false;
  if (!(FDown && FGroupIndex != 0)) Invalidate();
}
void TOvbsSkinButton::EnabledChanged() {
  FHot = false;
  Invalidate();
}

void TOvbsSkinButton::Paint() {
  // Plain style: no skin entry for buttons.
  TCanvas& c = *Canvas();
  const bool enfonce = FDown && (FGroupIndex != 0 || FHot);
  TColor cadre = clBtnShadow, fond = clBtnFace;
  if (enfonce) {
    cadre = 0x800000;
    fond = 0xB59385;
  } else if (FHot) {
    cadre = 0x800000;
    fond = 0xD2BDB6;
  }
  c.Brush.Color = fond;
  c.FillRect(ClientRect());
  c.Brush.Color = cadre;
  c.FrameRect(ClientRect());
  c.Font = Font();
  // Greyed when disabled, readable on the face whatever the state.
  c.Font.Color = Couleurs::CouleurLisible(Enabled() ? c.Font.Color : clBtnShadow, fond, fond, !Enabled());
  String texte;
  // "&" marks the accelerator; "&&" shows one.
  for (std::size_t i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == u'&') {
      if (i + 1 >= Caption.size()) break;
      ++i;
    }
    texte += Caption[i];
  }
  const TSize t{c.TextWidth(texte), c.TextHeight(texte)};
  TBitmap glyphe;
  if (FGlyph && !FGlyph->Empty())
    OvbsSkinCtrls::ImageDeLaBande(*FGlyph, std::max(NumGlyphs, 1),
                                  OvbsSkinCtrls::ChoixImage(NumGlyphs, Enabled(), FDown, FHot), glyphe);
  const TSize g = glyphe.Empty() ? TSize{0, 0} : TSize{glyphe.Width(), glyphe.Height()};
  const auto p = OvbsSkinCtrls::Placer(Rect(0, 0, Width(), Height()), g, t, Spacing, Margin, Layout, enfonce);
  if (!glyphe.Empty()) Graphiques::Dessiner(c, p.Glyphe.X, p.Glyphe.Y, glyphe);
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(p.Texte.X, p.Texte.Y, texte);
  c.Brush.Style = TBrushStyle::bsSolid;
  if (FCanFocused && Widget()->hasFocus()) {
    // A dotted rectangle around the text, further out when down or hot.
    const Integer marge = enfonce ? 5 : FHot ? 3 : 1;
    if (QPainter* peintre = c.Painter()) {
      peintre->setPen(QPen(Qt::black, 1, Qt::DotLine));
      peintre->setBrush(Qt::NoBrush);
      peintre->drawRect(QRect(p.Texte.X - marge, p.Texte.Y - marge, t.cx + 2 * marge - 1, t.cy + 2 * marge - 1));
    }
  }
}

namespace OvbsSkinCtrlsDetail {
// Presses and releases on the bar reach its owner.
class TFiltreBarre : public QObject {
 public:
  TOvbsSkinScrollBar* Barre;
  TFiltreBarre(TOvbsSkinScrollBar* b, QObject* parent) : QObject(parent), Barre(b) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    const bool appui = e->type() == QEvent::MouseButtonPress;
    if (!appui && e->type() != QEvent::MouseButtonRelease) return false;
    // Once the control is gone (its widget left to the loop) the events are the widget's own.
    TOvbsSkinScrollBar* b = Barre;
    if (TControle::DeWidget(static_cast<QWidget*>(o)) != b) return false;
    const auto& gestionnaire = appui ? b->OnMouseDown : b->OnMouseUp;
    if (!gestionnaire) return false;
    // A bar freed by its handler takes the event no further.
    return !TControle::AppelDansOperationDuWidget(b->Widget(), [b, &gestionnaire] { gestionnaire(b); });
  }
};
}  // namespace OvbsSkinCtrlsDetail

TOvbsSkinScrollBar::TOvbsSkinScrollBar(TComposant* AOwner, bool AVertical)
    : TControle(AOwner, std::make_unique<QScrollBar>(AVertical ? Qt::Vertical : Qt::Horizontal)),
      TLienSkinPack(this), FKind(AVertical ? TScrollBarKind::sbVertical : TScrollBarKind::sbHorizontal) {
  auto* barre = static_cast<QScrollBar*>(Widget());
  barre->setFocusPolicy(Qt::NoFocus);
  barre->installEventFilter(new OvbsSkinCtrlsDetail::TFiltreBarre(this, barre));  // Qt frees it with the bar
  QObject::connect(barre, &QAbstractSlider::actionTriggered, barre, [this, barre](int action) {
    if (FSynchro) return;
    // Qt goes on with the bar after the signal: a handler may free the control, not the widget.
    auto tirer = [this, barre](const std::function<void(TObject*)>& e) {
      if (e) TControle::AppelDansOperationDuWidget(barre, [this, &e] { e(this); });
    };
    const Integer pas = std::max<Integer>(1, FPage);
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: tirer(OnUpButtonClick); break;
      case QAbstractSlider::SliderSingleStepSub: tirer(OnDownButtonClick); break;
      case QAbstractSlider::SliderPageStepSub:
        PoserPosition(FPosition - pas);
        tirer(OnPageUp);
        break;
      case QAbstractSlider::SliderPageStepAdd:
        PoserPosition(FPosition + pas);
        tirer(OnPageDown);
        break;
      case QAbstractSlider::SliderMove:
        if (SurChangementPermis) {
          bool permis = false;
          if (!TControle::AppelDansOperationDuWidget(barre, [this, &permis] { permis = SurChangementPermis(this); }) ||
              !permis)
            return;
        }
        FPosition = barre->sliderPosition();
        tirer(OnChange);
        break;
      default: break;
    }
  });
  Synchroniser();
  SetBounds(0, 0, AVertical ? Epaisseur() : 121, AVertical ? 121 : Epaisseur());
}

TOvbsSkinScrollBar::~TOvbsSkinScrollBar() {
  if (Widget()) QObject::disconnect(Widget(), nullptr, nullptr, nullptr);
}

void TOvbsSkinScrollBar::SetKind(TScrollBarKind AValeur) {
  FKind = AValeur;
  static_cast<QScrollBar*>(Widget())->setOrientation(AValeur == TScrollBarKind::sbVertical ? Qt::Vertical
                                                                                          : Qt::Horizontal);
}

void TOvbsSkinScrollBar::SetMin(Integer AValeur) { SetRange(AValeur, std::max(AValeur, FMax), FPage, FPosition); }
void TOvbsSkinScrollBar::SetMax(Integer AValeur) { SetRange(std::min(FMin, AValeur), AValeur, FPage, FPosition); }
void TOvbsSkinScrollBar::SetPageSize(Integer AValeur) { SetRange(FMin, FMax, AValeur, FPosition); }

void TOvbsSkinScrollBar::SetRange(Integer AMin, Integer AMax, Integer APage, Integer APosition) {
  FMin = AMin;
  FMax = std::max(AMin, AMax);
  FPage = std::max(0, APage);
  PoserPosition(APosition);
}

void TOvbsSkinScrollBar::SetPosition(Integer AValeur) {
  if (SurChangementPermis && !SurChangementPermis(this)) return;
  const Integer avant = FPosition;
  PoserPosition(AValeur);
  if (FPosition != avant && OnChange) OnChange(this);
}

void TOvbsSkinScrollBar::PoserPosition(Integer APosition) {
  FPosition = std::clamp(APosition, FMin, PositionMaximale());
  Synchroniser();
}

void TOvbsSkinScrollBar::Synchroniser() {
  auto* barre = static_cast<QScrollBar*>(Widget());
  FSynchro = true;
  barre->setRange(FMin, PositionMaximale());
  barre->setPageStep(std::max<Integer>(1, FPage));
  barre->setValue(FPosition);
  barre->setEnabled(PositionMaximale() > FMin);
  FSynchro = false;
}

TOvbsSkinGauge::TOvbsSkinGauge(TComposant* AOwner) : TCustomControl(AOwner), TLienSkinPack(this) {
  SetBounds(0, 0, 100, 17);
}

void TOvbsSkinGauge::SetMinValue(Integer AValeur) {
  FMin = AValeur;
  Invalidate();
}
void TOvbsSkinGauge::SetMaxValue(Integer AValeur) {
  FMax = AValeur;
  Invalidate();
}
void TOvbsSkinGauge::SetValue(Integer AValeur) {
  FValeur = AValeur;
  Invalidate();
}

Integer TOvbsSkinGauge::LargeurRemplie(Integer ALargeur, Integer AMin, Integer AMax, Integer AValeur) {
  if (AMax <= AMin) return 0;
  const long long v = std::clamp<long long>(AValeur, AMin, AMax) - AMin;
  return Integer(v * ALargeur / (static_cast<long long>(AMax) - AMin));
}

String TOvbsSkinGauge::TexteAffiche() const {
  if (ShowPercent) {
    const Integer p = LargeurRemplie(100, FMin, FMax, FValeur);
    const std::string s = std::to_string(p) + " %";
    return String(s.begin(), s.end());
  }
  return ShowProgressText ? ProgressText : String();
}

void TOvbsSkinGauge::Paint() {
  LienSkin().InitSiNecessaire();
  TCanvas& c = *Canvas();
  const TRect r = ClientRect();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = clWhite;
  c.FillRect(r);
  c.Brush.Color = OvCouleur;
  c.FillRect(Rect(1, 1, 1 + LargeurRemplie(r.Width() - 2, FMin, FMax, FValeur), r.Bottom - 1));
  c.Brush.Color = clGray;
  c.FrameRect(r);
  const String texte = TexteAffiche();
  if (!texte.empty()) {
    c.Brush.Style = TBrushStyle::bsClear;
    TRect t = r;
    c.DrawText(texte, t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

TOvbsSkinPanel::TOvbsSkinPanel(TComposant* AOwner) : TCustomControl(AOwner), TLienSkinPack(this) {
  SetBounds(0, 0, 185, 17);
}

void TOvbsSkinPanel::Paint() {
  LienSkin().InitSiNecessaire();
  Canvas()->Brush.Style = TBrushStyle::bsSolid;
  Canvas()->Brush.Color = Color;
  Canvas()->FillRect(ClientRect());
}

TOvbsSkinPanelEdit::TOvbsSkinPanelEdit(TComposant* AOwner) : TOvbsSkinPanel(AOwner) {
  TFont f;
  f.Name = u"Arial";
  f.Size = 8;
  f.Color = clBlack;
  f.Style.Include(TFontStyle::fsBold);
  SetFont(f);
}

TRect TOvbsSkinPanelEdit::RectangleFacade() const {
  const TRect r = ClientRect();
  return Rect(r.Left + 2, r.Top + 1, r.Right - 2, r.Bottom - 1);
}

TOvbsSkinScrollBox::TOvbsSkinScrollBox(TComposant* AOwner) : TControle(AOwner), TLienSkinPack(this) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvbsSkinScrollBox::SurSkinData));
}

void TOvbsSkinScrollBox::SurSkinData(TOvbsSkinData* ASkinData) {
  Color = ASkinData->SkinJeuxCouleurs().CouleurLight;
  Widget()->setAutoFillBackground(true);
  QPalette p = Widget()->palette();
  p.setColor(QPalette::Window, PontQt::VersQColor(Color));
  Widget()->setPalette(p);
}

}  // namespace ql
