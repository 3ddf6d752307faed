#include "app/display/OvControleCollectionAffichage.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "app/display/Affichage.h"
#include "app/display/CollectionAffichage.h"
#include "app/display/ObjetAffichage.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/UtilitairesCouleur.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"

namespace ql::OvControleCollectionAffichage {

TReglagesOnglets ReglagesBandeau() { return TReglagesOnglets{0, 21, 6, 5}; }

Integer LargeurOnglet(Integer ALargeurTexte, const TReglagesOnglets& R) {
  return std::max(40, ALargeurTexte + R.MargeTexte + R.RayonCourbure);
}

Integer LargeurOngletBandeau(Integer ALargeurTexte, bool ACourantActif, Integer c, const TReglagesOnglets& R) {
  const Integer base = LargeurOnglet(ALargeurTexte, R);
  if (ACourantActif) return base + 18 * c + (c > 0 ? c * 10 + 10 : 0);
  return std::max(base, R.RayonCourbure + 2 * R.MargeTexte + 7 * c - 2);
}

Byte ModeLibelle(const std::vector<Integer>& ALargeursMode0, Integer AChevauchement, Integer ALargeurControle) {
  Integer besoin = 8;
  for (std::size_t i = 0; i < ALargeursMode0.size(); ++i) besoin += ALargeursMode0[i] - (i > 0 ? AChevauchement : 0);
  return besoin < ALargeurControle ? 0 : 1;
}

std::vector<Integer> PositionsOnglets(const std::vector<Integer>& ALargeurs, Integer AChevauchement,
                                      bool AAlignementDroite, Integer ALargeurControle) {
  std::vector<Integer> gauches(ALargeurs.size());
  if (!AAlignementDroite) {
    Integer x = 8;
    for (std::size_t i = 0; i < ALargeurs.size(); ++i) {
      gauches[i] = x;
      x += ALargeurs[i] - AChevauchement;
    }
  } else {
    Integer x = ALargeurControle - 8;
    for (std::size_t i = ALargeurs.size(); i-- > 0;) {
      gauches[i] = x - ALargeurs[i];
      x = gauches[i] + AChevauchement;
    }
  }
  return gauches;
}

TPoint PositionTexte(Integer AHauteur, Integer AHauteurTexte, const TReglagesOnglets& R) {
  return TPoint{R.MargeTexte, AHauteur / 2 - AHauteurTexte / 2};
}

TPoint PositionTexteBandeau(Integer AHauteur, Integer AHauteurTexte, bool ACourantActif, bool AAvecAffichages,
                            const TReglagesOnglets& R) {
  const Integer d = AAvecAffichages ? (ACourantActif ? 2 : 1) : 0;
  return TPoint{R.MargeTexte, (AAvecAffichages ? AHauteur - 7 : AHauteur) / 2 + d - AHauteurTexte / 2};
}

String LibelleMenu(const TObjetAffichage* ANoeud) {
  if (!ANoeud) return String();
  return ANoeud->Libelle.empty() ? ANoeud->Identifiant() + u" Oubli de la description !" : ANoeud->Libelle;
}

namespace {
bool DansRect(TPoint P, Integer L, Integer T, Integer R, Integer B) { return P.X >= L && P.X < R && P.Y >= T && P.Y < B; }
// The pixel's centre inside the ellipse bounded by the rectangle.
bool DansEllipse(TPoint P, Integer L, Integer T, Integer R, Integer B) {
  const double rx = (R - L) / 2.0;
  const double ry = (B - T) / 2.0;
  if (rx <= 0 || ry <= 0) return false;
  const double dx = (P.X + 0.5 - (L + rx)) / rx;
  const double dy = (P.Y + 0.5 - (T + ry)) / ry;
  return dx * dx + dy * dy <= 1.0;
}
}  // namespace

bool DansForme(TPoint P, Integer W, Integer H, Integer R, bool AOngletBandeau) {
  if (DansRect(P, 0, 0, W - R, H)) return true;
  if (!AOngletBandeau) return DansRect(P, 0, 0, W, H) && DansEllipse(P, W - 2 * R, 0, W, 2 * H);
  if (DansRect(P, 0, 0, W, H) && DansEllipse(P, W - 2 * R, 0, W, 2 * R)) return true;
  return R < H && DansRect(P, W - R, R, W, H);
}

bool DansZoneMenuBandeau(TPoint P, Integer W, Integer H) { return DansRect(P, 0, H, W, H + 5); }

bool ContientOngletBandeau(TPoint P, Integer W, Integer H, Integer ALargeurTexte, bool ACourant,
                           const TReglagesOnglets& R) {
  if (ACourant) return DansRect(P, 0, 0, LargeurOnglet(ALargeurTexte, R), H);
  return DansForme(P, W, H, R.RayonCourbure, true);
}

std::vector<TObjetAffichage*> NoeudsAvecOnglet(TCollectionAffichage* ACollection, bool AControleActif) {
  std::vector<TObjetAffichage*> noeuds;
  if (!ACollection) return noeuds;
  const TObjetAffichage* courant = ACollection->ObjetAffichageCourant();
  const bool manquant = AControleActif && (!courant || !courant->Visible || !courant->Actif);
  bool remplace = false;
  for (Integer i = ACollection->Nombre(); i-- > 0;) {
    TObjetAffichage* n = ACollection->Items(i);
    if (!n || !n->Visible) continue;
    noeuds.push_back(n);
    if (manquant && !remplace) {
      ACollection->SetObjetAffichageCourant(n);
      remplace = true;
    }
  }
  return noeuds;
}

TObjetAffichage* CibleAdresse(TCollectionAffichage* ACollection, StringView AAdresse, bool AForcer,
                              bool& AAvecParents) {
  AAvecParents = true;
  if (!ACollection) return nullptr;
  const std::vector<String> parties = TCollectionAffichage::SplitAdresse(AAdresse);
  if (parties.empty()) return nullptr;
  TObjetAffichage* premier = ACollection->Chercher(parties[0]);
  if (!premier || (premier == ACollection->ObjetAffichageCourant() && !AForcer)) return nullptr;
  TObjetAffichage* reference = ACollection->ObjetAffichageCourant();
  TObjetAffichage* cible = premier;
  // One part per level; parts beyond the levels below the bar are ignored.
  for (std::size_t i = 1; i < parties.size() && cible; ++i) {
    reference = reference && reference->Enfants() ? reference->Enfants()->ObjetAffichageCourant() : nullptr;
    TCollectionAffichage* enfants = cible->Enfants();
    if (!enfants) break;
    TObjetAffichage* suivant = enfants->Chercher(parties[i]);
    cible = suivant ? suivant : enfants->ObjetAffichageCourant();
  }
  if (!cible) return premier;
  AAvecParents = cible != reference;
  return cible;
}

bool TSurvolOnglet::Tic(Int64 AMaintenant) {
  if (FAvecFermeture && AMaintenant - FFermeture < Delai) return true;
  if (FEcoule != Delai) {
    FEcoule += Intervalle;
    return false;
  }
  return true;
}

}  // namespace ql::OvControleCollectionAffichage

// ---- The drawn bar

namespace ql {

namespace OvControleCollectionAffichage {

namespace {
TEnvironnementSurvol EnvironnementBureau() {
  TEnvironnementSurvol e;
  e.PositionPointeur = [] {
    const QPoint p = QCursor::pos();
    return TPoint{p.x(), p.y()};
  };
  e.ApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
  e.MenuOuvert = [] { return QApplication::activePopupWidget() != nullptr; };
  e.MenuSous = [](TPoint p) {
    const QWidget* w = QApplication::widgetAt(QPoint(p.X, p.Y));
    return w && w->window()->windowType() == Qt::Popup;
  };
  e.FermerMenu = [] {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) return;
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menu, &appui);
    if (QApplication::activePopupWidget() == menu) QApplication::sendEvent(menu, &relache);
  };
  return e;
}

TEnvironnementSurvol& EnvironnementInstalle() {
  static TEnvironnementSurvol e = EnvironnementBureau();
  return e;
}

// The millisecond count of the loop's clock.
Int64 MaintenantMs() { return static_cast<Int64>(std::llround(BoucleEvenements::Maintenant().Valeur * MSecsPerDay)); }

// A text's size in a font, measured without a painter.
TSize MesurerTexte(const TFont& APolice, StringView ATexte) {
  TCanvas c(nullptr);
  c.Font = APolice;
  return TSize{c.TextWidth(ATexte), c.TextHeight(ATexte.empty() ? StringView(u"Wg") : ATexte)};
}

// Each run of a row inside the shape: (left, row, right edge outside).
template <typename F>
void SegmentsForme(const TFormeOnglet& f, F action) {
  for (Integer y = 0; y < f.Hauteur; ++y) {
    Integer debut = -1;
    for (Integer x = 0; x <= f.Largeur; ++x) {
      const bool dedans = x < f.Largeur && f.Contient(TPoint{x, y});
      if (dedans && debut < 0) debut = x;
      if (!dedans && debut >= 0) {
        action(debut, y, x);
        debut = -1;
      }
    }
  }
}

// The shape as a widget mask.
QRegion MasqueForme(const TFormeOnglet& f) {
  QRegion r;
  SegmentsForme(f, [&r](Integer x0, Integer y, Integer x1) { r += QRect(x0, y, x1 - x0, 1); });
  return r;
}

// The pictures of a menu's items (the items do not own theirs), freed with the menu.
class TImagesMenuOnglet : public TComposant {
 public:
  using TComposant::TComposant;
  std::vector<Possede<TBitmap>> Images;
};

bool& PlacementEnCours() {
  static bool b = false;
  return b;
}

std::unique_ptr<TUTabTimer>& MinuterieProgramme() {
  static std::unique_ptr<TUTabTimer> m;
  return m;
}
}  // namespace

TEnvironnementSurvol& EnvironnementSurvol() { return EnvironnementInstalle(); }

bool PlacementBoutonsEnCours() { return PlacementEnCours(); }
void SetPlacementBoutonsEnCours(bool AValeur) { PlacementEnCours() = AValeur; }

TEnvironnementSurvol DefinirEnvironnementSurvol(TEnvironnementSurvol AEnvironnement) {
  TEnvironnementSurvol ancien = EnvironnementInstalle();
  const TEnvironnementSurvol bureau = EnvironnementBureau();
  if (!AEnvironnement.PositionPointeur) AEnvironnement.PositionPointeur = bureau.PositionPointeur;
  if (!AEnvironnement.ApplicationActive) AEnvironnement.ApplicationActive = bureau.ApplicationActive;
  if (!AEnvironnement.MenuOuvert) AEnvironnement.MenuOuvert = bureau.MenuOuvert;
  if (!AEnvironnement.MenuSous) AEnvironnement.MenuSous = bureau.MenuSous;
  if (!AEnvironnement.FermerMenu) AEnvironnement.FermerMenu = bureau.FermerMenu;
  EnvironnementInstalle() = std::move(AEnvironnement);
  return ancien;
}

}  // namespace OvControleCollectionAffichage

namespace OCA = OvControleCollectionAffichage;

bool TFormeOnglet::Contient(TPoint APoint) const { return OCA::DansForme(APoint, Largeur, Hauteur, Rayon, Bandeau); }

// ---- TGraphicTab

TGraphicTab::TGraphicTab(TOvControleCollectionAffichage* AControle, TObjetAffichage* ANoeud)
    : TGraphicControl(AControle), FNoeud(ANoeud), FControle(AControle) {
  SetParent(AControle);
  SetFont(AControle->Font());
  Caption = LibellePour(AControle->ModeLibelle());
  TCustomControl::SetEnabled(ANoeud->Actif && AControle->Enabled());
  SetBounds(0, 3, 40, AControle->HauteurOnglet());
  SetVisible(true);  // also when the bar already shows
}

TGraphicTab::~TGraphicTab() {
  if (TUTabTimer* t = TUTabTimer::Instance(false); t && t->Onglet() == this) t->Arreter();
  FControle->OngletLibere(this);
}

bool TGraphicTab::EstCourant() const { return FNoeud->EstCourant(); }

String TGraphicTab::LibellePour(Byte AMode) const {
  if (AMode == 1 && !FNoeud->LibelleCourt.empty()) return FNoeud->LibelleCourt;
  return FNoeud->Libelle;
}

// Measured in every font the caption is drawn in (the current and hovered tabs are bold): the
// widest, so that no state runs the caption into the tab's edge and hovering moves no tab.
Integer TGraphicTab::LargeurTexte(Byte AMode) const {
  const String libelle = LibellePour(AMode);
  Integer largeur = OCA::MesurerTexte(FControle->Font(), libelle).cx;
  for (const TFont* police : {&FControle->PoliceOngletCourant, &FControle->PoliceOngletSurvole})
    largeur = std::max(largeur, OCA::MesurerTexte(*police, libelle).cx);
  return largeur;
}

Integer TGraphicTab::HauteurTexte() const { return OCA::MesurerTexte(FControle->Font(), Caption).cy; }

TFormeOnglet TGraphicTab::CreerRegion() { return TFormeOnglet{Width(), Height(), FControle->RayonCourbure, false}; }

TColor TGraphicTab::CouleurSurvol() { return FNoeud->CouleurCourante(); }

void TGraphicTab::PositionTexte(TPoint& APoint) {
  APoint = OCA::PositionTexte(Height(), HauteurTexte(),
                              OCA::TReglagesOnglets{FControle->Chevauchement, FControle->HauteurOnglet(),
                                                    FControle->MargeTexte, FControle->RayonCourbure});
}

void TGraphicTab::PointMenu(TPoint& APoint) { APoint = ClientToScreen(TPoint{0, Height()}); }

bool TGraphicTab::DansZoneMenu(TPoint) { return false; }

Integer TGraphicTab::LargeurPour(Byte AMode) {
  return OCA::LargeurOnglet(LargeurTexte(AMode),
                            OCA::TReglagesOnglets{FControle->Chevauchement, FControle->HauteurOnglet(),
                                                  FControle->MargeTexte, FControle->RayonCourbure});
}

bool TGraphicTab::Contient(TPoint APoint, bool AEnCoordonneesClient) {
  if (!AEnCoordonneesClient) {
    const TPoint origine = ClientToScreen(TPoint{0, 0});
    APoint = TPoint{APoint.X - origine.X, APoint.Y - origine.Y};
  }
  return CreerRegion().Contient(APoint);
}

void TGraphicTab::RemplirForme(const TFormeOnglet& AForme, TColor ACouleur) {
  TCanvas& c = *Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = ACouleur;
  OCA::SegmentsForme(AForme, [&c](Integer x0, Integer y, Integer x1) { c.FillRect(Rect(x0, y, x1, y + 1)); });
}

void TGraphicTab::Paint() {
  const TFormeOnglet forme = CreerRegion();
  const bool actif = Enabled() && FControle->Enabled();
  TColor fond = FControle->CouleurNonSelectionne;
  if (actif && EstCourant())
    fond = FNoeud->CouleurCourante();
  else if (Enabled() && FSurvole)
    fond = CouleurSurvol();
  RemplirForme(forme, fond);
  TCanvas& c = *Canvas();
  if (!actif) {
    c.Font = FControle->Font();
    c.Font.Style = TFontStyles{};
    c.Font.Color = FControle->PoliceOngletDesactive.Color;
  } else if (EstCourant()) {
    c.Font = FControle->PoliceOngletCourant;
  } else if (FSurvole) {
    c.Font = FControle->PoliceOngletSurvole;
  } else {
    c.Font = FControle->Font();
  }
  // Readable on the tab's fill whatever the colours (greyed only as far as it still reads).
  c.Font.Color = Couleurs::CouleurLisible(c.Font.Color, fond, fond, !actif);
  TPoint p;
  PositionTexte(p);
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(p.X, p.Y, Caption);
  c.Brush.Style = TBrushStyle::bsSolid;
}

void TGraphicTab::Resize() {
  // The shape is also the widget's mask: the corner beside a rounded end belongs to the
  // neighbour underneath, for the pointer as for the eye.
  if (Width() > 0 && Height() > 0) Widget()->setMask(OCA::MasqueForme(CreerRegion()));
}

void TGraphicTab::Entrer() {
  if (!Enabled() || !FControle->Enabled()) return;
  // A copy: the leave handler may rebuild the tabs (the ones taken out live until the loop).
  const std::vector<TGraphicTab*> onglets = FControle->ListeOnglets();
  for (TGraphicTab* t : onglets)
    if (t != this && t->FSurvole) t->Quitter();
  FSurvole = true;
  if (FControle->OnPageEnter) FControle->OnPageEnter(FControle, FNoeud);
  Invalidate();
  TUTabTimer::Instance(true)->Demarrer(this);
}

void TGraphicTab::Quitter() {
  if (TUTabTimer* t = TUTabTimer::Instance(false); t && t->Onglet() == this) t->Arreter();
  if (!FSurvole) return;
  FSurvole = false;
  if (FControle->OnPageLeave) FControle->OnPageLeave(FControle, FNoeud);
  Invalidate();
}

void TGraphicTab::MouseEnter() { Entrer(); }

void TGraphicTab::MouseLeave() {
  if (!Enabled()) return;
  // While a menu is open the tab stays hovered.
  if (OCA::EnvironnementSurvol().MenuOuvert()) return;
  Quitter();
}

void TGraphicTab::MouseDown(TMouseButton AButton, Integer X, Integer Y) {
  if (AButton == TMouseButton::mbLeft && CreerRegion().Contient(TPoint{X, Y})) FPresse = true;
}

void TGraphicTab::MouseUp(TMouseButton AButton, Integer X, Integer Y) {
  if (AButton == TMouseButton::mbLeft) FPresse = false;
  // The context popup, at a point inside the shape.
  if (AButton == TMouseButton::mbRight && CreerRegion().Contient(TPoint{X, Y})) OuvrirMenu();
}

void TGraphicTab::OuvrirMenu() {
  if (MenuAutorise()) FControle->OuvrirMenuOnglet(this);
}

void TGraphicTab::Click() {
  if (!Enabled() || !FControle->Enabled() || EstCourant()) return;
  if (!FControle->AutoriserActivation(this)) return;
  if (TUTabTimer* t = TUTabTimer::Instance(false)) t->Arreter();
  TOvControleCollectionAffichage* controle = FControle;
  const TGraphicTab* moi = this;
  const bool active = FNoeud->Activer(false, true);
  // The activation's handlers may have rebuilt the tabs.
  const auto& onglets = controle->ListeOnglets();
  if (std::find(onglets.begin(), onglets.end(), moi) == onglets.end()) return;
  Widget()->raise();
  if (!active) return;
  controle->Disposer();
  controle->SignalerActivation(this, false);
}

TOvPopupMenu* TGraphicTab::CreerMenu() {
  // Owned by the bar: choosing a node may rebuild the tabs before the menu is done with.
  auto* menu = Construire<TOvPopupMenu>(FControle);
  menu->SetName(FNoeud->Identifiant());
  menu->Degrade = true;
  const TColor claire = FNoeud->CouleurClaire();
  menu->BarColor = TUtilitairesCouleur::DecalerSaturationLuminance(claire, -0.3, -0.07);
  menu->Color = menu->BarColor;
  menu->EndGradientColor = TUtilitairesCouleur::DecalerSaturationLuminance(FNoeud->CouleurFond(), 0.3, 0.07);
  menu->BorderColor = claire;
  menu->CheckedColor = claire;
  menu->SelectedColor = FNoeud->CouleurSelection();
  menu->SelectedBorderColor = menu->SelectedColor;
  menu->SeparatorColor = menu->SelectedColor;
  menu->MenuItemHeight = 20;
  menu->BarWidth = 26;
  menu->FlatMenu = true;
  menu->PositionnementLikeBarMenu = true;
  menu->PopupComponent = this;
  FControle->AjouterItems(menu, menu->Items(), FNoeud);
  menu->Loaded();
  return menu;
}

// ---- TUTabTimer

TUTabTimer::TUTabTimer() : TMinuterie(OCA::TSurvolOnglet::Intervalle) { SetAction([this] { Tic(); }); }

TUTabTimer* TUTabTimer::Instance(bool ACreer) {
  auto& m = OCA::MinuterieProgramme();
  if (!m && ACreer) m = std::make_unique<TUTabTimer>();
  return m.get();
}

void TUTabTimer::Demarrer(TGraphicTab* AOnglet) {
  FOnglet = AOnglet;
  FSurvol.Entrer();
  SetActive(false);
  SetActive(true);
}

void TUTabTimer::Arreter() {
  SetActive(false);
  FOnglet = nullptr;
}

void TUTabTimer::MenuFerme() {
  Arreter();
  FSurvol.MenuFerme(OCA::MaintenantMs());
}

void TUTabTimer::Tic() {
  const OCA::TEnvironnementSurvol& e = OCA::EnvironnementSurvol();
  TGraphicTab* t = FOnglet;
  if (!t || !e.ApplicationActive()) {
    Arreter();
    return;
  }
  if (t->Presse() || t->EnDestruction()) return;
  const TPoint p = e.PositionPointeur();
  if (e.MenuOuvert()) {
    TOvControleCollectionAffichage* c = t->ControleOnglets();
    const TPoint o = c->ClientToScreen(TPoint{0, 0});
    const bool surControle = p.X >= o.X && p.X < o.X + c->Width() && p.Y >= o.Y && p.Y < o.Y + c->Height();
    if (surControle && (t->Contient(p, false) || t->DansZoneMenu(p))) return;
    if (!e.MenuSous(p)) e.FermerMenu();
    return;
  }
  if (t->Contient(p, false)) {
    if (FSurvol.Tic(OCA::MaintenantMs())) t->OuvrirMenu();
  } else {
    t->Quitter();
  }
}

// ---- TOvControleCollectionAffichage

TOvControleCollectionAffichage::TOvControleCollectionAffichage(TComposant* AOwner)
    : TCustomControl(AOwner), ClasseOnglet([](TOvControleCollectionAffichage* c, TObjetAffichage* n) {
        return Construire<TGraphicTab>(c, n);
      }) {
  TFont police = Font();
  police.Name = u"Arial";
  police.Size = 9;
  SetFont(police);
  PoliceOngletCourant = police;
  PoliceOngletCourant.Style = TFontStyles{TFontStyle::fsBold};
  PoliceOngletDesactive = police;
  PoliceOngletSurvole = PoliceOngletCourant;
  Widget()->setMouseTracking(true);
}

TOvControleCollectionAffichage::~TOvControleCollectionAffichage() {
  // Going from inside a tab's menu: the menu, still showing, is no longer the bar's; its caller
  // frees it once it is closed.
  *FVivant = false;
  if (FMenuAffiche) FMenuAffiche->ChangerProprietaire(nullptr);
  // Before the bar's members go: a tab tells the bar when it is freed.
  // Tabs taken out and waiting for their deferred freeing are still owned components: they go
  // here too, while the bar is whole, not from the base destructor.
  std::vector<TGraphicTab*> onglets;
  onglets.swap(FOnglets);
  for (Integer i = 0; i < ComponentCount(); ++i)
    if (auto* t = dynamic_cast<TGraphicTab*>(Components(i));
        t && std::find(onglets.begin(), onglets.end(), t) == onglets.end())
      onglets.push_back(t);
  for (TGraphicTab* t : onglets) TObject::Free(t);
  if (TUTabTimer* t = TUTabTimer::Instance(false); t && t->Onglet() && t->Onglet()->ControleOnglets() == this)
    t->Arreter();
}

void TOvControleCollectionAffichage::AfterConstruction() {
  TCustomControl::AfterConstruction();
  InitialiserCouleursPolices();
  SetHauteurOnglet(FHauteurOnglet);
}

void TOvControleCollectionAffichage::InitialiserCouleursPolices() {
  TFont police = Font();
  police.Color = clBlack;
  SetFont(police);
  PoliceOngletCourant.Color = clBlack;
  PoliceOngletDesactive.Color = clGray;
  PoliceOngletSurvole.Color = clWhite;
}

void TOvControleCollectionAffichage::SetHauteurOnglet(Integer AValeur) {
  FHauteurOnglet = AValeur;
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, r.Width(), AValeur + 3);
}

void TOvControleCollectionAffichage::OngletLibere(TGraphicTab* ATab) {
  FOnglets.erase(std::remove(FOnglets.begin(), FOnglets.end(), ATab), FOnglets.end());
  if (FOngletMenu == ATab) FOngletMenu = nullptr;
}

void TOvControleCollectionAffichage::ViderOnglets() {
  std::vector<TGraphicTab*> onglets;
  onglets.swap(FOnglets);
  LibererOnglets(onglets);
}

void TOvControleCollectionAffichage::LibererOnglets(const std::vector<TGraphicTab*>& AOnglets) {
  if (AOnglets.empty()) return;
  if (EnDestruction()) {
    for (TGraphicTab* t : AOnglets) TObject::Free(t);
    return;
  }
  // A tab may be going from inside its own click or menu: hidden now, freed from the loop (with
  // the bar, when the bar goes first).
  TUTabTimer* minuterie = TUTabTimer::Instance(false);
  for (TGraphicTab* t : AOnglets) {
    if (minuterie && minuterie->Onglet() == t) minuterie->Arreter();
    t->FSurvole = false;
    t->SetVisible(false);
  }
  BoucleQt::AppelDiffere(
      [this, AOnglets] {
        for (TGraphicTab* t : AOnglets)
          for (Integer i = 0; i < ComponentCount(); ++i)
            if (Components(i) == t) {
              TObject::Free(t);
              break;
            }
      },
      Widget());
}

void TOvControleCollectionAffichage::SetCollectionAffichage(TCollectionAffichage* ACollection) {
  FCollection = ACollection;
  if (TUTabTimer* t = TUTabTimer::Instance(false)) t->Arreter();
  ViderOnglets();
  if (!ACollection) return;
  TGraphicTab* courant = nullptr;
  for (TObjetAffichage* n : OCA::NoeudsAvecOnglet(ACollection, Enabled())) {
    TGraphicTab* t = ClasseOnglet(this, n);
    FOnglets.push_back(t);
    if (n == ACollection->ObjetAffichageCourant()) courant = t;
  }
  Disposer();
  if (Enabled() && courant) SignalerActivation(courant, true);
}

void TOvControleCollectionAffichage::Disposer() {
  // Collection order: the list holds the last node's tab first.
  std::vector<TGraphicTab*> ordre(FOnglets.rbegin(), FOnglets.rend());
  std::vector<Integer> larges;
  for (TGraphicTab* t : ordre) larges.push_back(t->LargeurPour(0));
  const Byte mode = OCA::ModeLibelle(larges, Chevauchement, Width());
  const bool change = mode != FModeLibelle;
  FModeLibelle = mode;
  std::vector<Integer> largeurs;
  for (TGraphicTab* t : ordre) {
    t->Caption = t->LibellePour(mode);
    largeurs.push_back(std::max(40, t->LargeurPour(mode)));
  }
  const std::vector<Integer> gauches =
      OCA::PositionsOnglets(largeurs, Chevauchement, Alignement == TAlignment::taRightJustify, Width());
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    ordre[i]->SetBounds(gauches[i], 3, largeurs[i], FHauteurOnglet);
    ordre[i]->Invalidate();
  }
  OrdonnerPlans();
  if (change) ModeLibelleChange();
}

void TOvControleCollectionAffichage::Reorganiser() {
  if (!FCollection) return;
  Disposer();
  ModeLibelleChange();
}

void TOvControleCollectionAffichage::OrdonnerPlans() {
  for (TGraphicTab* t : FOnglets) t->Widget()->raise();
  if (FCollection)
    if (TGraphicTab* t = OngletDe(FCollection->ObjetAffichageCourant())) t->Widget()->raise();
}

TGraphicTab* TOvControleCollectionAffichage::OngletDe(const TObjetAffichage* AObjetAffichage) const {
  if (!AObjetAffichage) return nullptr;
  for (TGraphicTab* t : FOnglets)
    if (t->Noeud() == AObjetAffichage) return t;
  return nullptr;
}

TGraphicTab* TOvControleCollectionAffichage::OngletParIdentifiant(StringView AIdentifiant) const {
  for (TGraphicTab* t : FOnglets)
    if (TCollectionAffichage::MemeIdentifiant(t->Noeud()->Identifiant(), AIdentifiant)) return t;
  return nullptr;
}

bool TOvControleCollectionAffichage::AutoriserActivation(TGraphicTab* ATab) {
  if (OCA::PlacementBoutonsEnCours()) return false;
  if (!OnQueryPageActivate) return true;
  bool activer = true;
  OnQueryPageActivate(this, ATab ? ATab->Noeud() : nullptr, activer);
  return activer;
}

void TOvControleCollectionAffichage::SignalerActivation(TGraphicTab* ATab, bool) {
  if (OnPageActivate && ATab) OnPageActivate(this, ATab->Noeud());
}

TObjetAffichage* TOvControleCollectionAffichage::ActiverAdresse(StringView AAdresse, bool AForcer) {
  bool avecParents = true;
  TObjetAffichage* cible = OCA::CibleAdresse(FCollection, AAdresse, AForcer, avecParents);
  if (!cible) return nullptr;
  const TGraphicTab* onglet = OngletParIdentifiant(TCollectionAffichage::SplitAdresse(AAdresse)[0]);
  if (!onglet) return nullptr;
  TObjetAffichage* premier = onglet->Noeud();
  if (!cible->Activer(avecParents, true)) return nullptr;
  // The activation's handlers may have rebuilt the tabs.
  Disposer();
  SignalerActivation(OngletDe(premier), true);
  return cible;
}

void TOvControleCollectionAffichage::Synchroniser(bool AConserverOnglets) {
  if (!FCollection) return;
  if (!AConserverOnglets) {
    std::vector<TGraphicTab*> anciens;
    anciens.swap(FOnglets);
    std::vector<TGraphicTab*> nouveaux;
    for (Integer i = FCollection->Nombre(); i-- > 0;) {
      TObjetAffichage* n = FCollection->Items(i);
      if (!n || !n->Visible) continue;
      auto it = std::find_if(anciens.begin(), anciens.end(), [n](TGraphicTab* t) { return t->Noeud() == n; });
      if (it != anciens.end()) {
        TGraphicTab* t = *it;
        anciens.erase(it);
        t->TCustomControl::SetEnabled(n->Actif);
        nouveaux.push_back(t);
      } else {
        nouveaux.push_back(ClasseOnglet(this, n));
      }
    }
    FOnglets = nouveaux;
    // Tabs of hidden or removed nodes.
    LibererOnglets(anciens);
  }
  TGraphicTab* courant = OngletDe(FCollection->ObjetAffichageCourant());
  if (courant) courant->Widget()->raise();
  Disposer();
  if (courant) SignalerActivation(courant, false);
  Disposer();
}

void TOvControleCollectionAffichage::AjouterItems(TOvPopupMenu* AMenu, TMenuItem* AParent, TObjetAffichage* ANoeud) {
  TCollectionAffichage* enfants = ANoeud->Enfants();
  if (!enfants) return;
  for (Integer i = 0; i < enfants->Nombre(); ++i) {
    TObjetAffichage* n = enfants->Items(i);
    if (!n || !n->Visible) continue;
    auto* item = Construire<TMenuItem>();
    AParent->Add(item);
    item->Caption = OCA::LibelleMenu(n);
    item->Checked = CocheSurMenuObjetCourant && n->EstCourant();
    item->Tag = n;
    if (auto* a = dynamic_cast<TAffichage*>(n))
      if (const QImage* image = a->ImageMenu()) {
        auto* images = static_cast<OCA::TImagesMenuOnglet*>(AMenu->FindComponent(u"ImagesMenu"));
        if (!images) {
          images = Construire<OCA::TImagesMenuOnglet>(AMenu);
          images->SetName(u"ImagesMenu");
        }
        images->Images.push_back(Possede<TBitmap>(Construire<TBitmap>()));
        images->Images.back()->DepuisImage(*image);
        item->Bitmap = images->Images.back().get();
      }
    const bool avecEnfants = n->Enfants() && n->Enfants()->NombreVisibles() > 0;
    if (avecEnfants)
      AjouterItems(AMenu, item, n);
    else
      item->OnClick = [this, n, vivant = FVivant](TMenuItem*) {
        if (*vivant) FNoeudChoisi = n;
      };
  }
}

void TOvControleCollectionAffichage::OuvrirMenuOnglet(TGraphicTab* ATab) {
  if (FMenuEnCours || !ATab) return;
  TOvPopupMenu* menu = ATab->CreerMenu();
  const std::shared_ptr<bool> vivant = FVivant;
  menu->OnPopupClosed = [this, vivant](TObject*) {
    if (*vivant) MenuFermePour(FOngletMenu);
  };
  TPoint point;
  ATab->PointMenu(point);
  FOngletMenu = ATab;
  FNoeudChoisi = nullptr;
  FMenuEnCours = true;
  FMenuAffiche = menu;
  try {
    menu->Popup(point.X, point.Y);
  } catch (...) {
    if (!*vivant) {
      TObject::Free(menu);
      throw;
    }
    FMenuAffiche = nullptr;
    FMenuEnCours = false;
    FOngletMenu = nullptr;
    LibererMenuFerme(menu);
    throw;
  }
  if (!*vivant) {
    // The bar went while its menu showed and left the menu to this call.
    TObject::Free(menu);
    return;
  }
  FMenuAffiche = nullptr;
  FMenuEnCours = false;
  TGraphicTab* onglet = FOngletMenu;
  FOngletMenu = nullptr;
  TObjetAffichage* choisi = FNoeudChoisi;
  FNoeudChoisi = nullptr;
  BoucleQt::AppelDiffere([this, menu] { LibererMenuFerme(menu); }, Widget());
  if (choisi && onglet) ChoisirNoeud(onglet, choisi);
}

void TOvControleCollectionAffichage::MenuFermePour(TGraphicTab* ATab) {
  TUTabTimer* minuterie = TUTabTimer::Instance(true);
  if (ATab && !ATab->Contient(OCA::EnvironnementSurvol().PositionPointeur(), false)) {
    minuterie->Arreter();
    ATab->Quitter();
  }
  minuterie->MenuFerme();
}

void TOvControleCollectionAffichage::LibererMenuFerme(TObject* AMenu) {
  // Only a menu this bar still owns: it may have gone with the bar's other components.
  for (Integer i = 0; i < ComponentCount(); ++i)
    if (Components(i) == AMenu) {
      try {
        TObject::Free(AMenu);
      } catch (...) {
      }
      return;
    }
}

void TOvControleCollectionAffichage::ChoisirNoeud(TGraphicTab* ATab, TObjetAffichage* ANoeud) {
  if (!AutoriserActivation(ATab)) return;
  if (ANoeud->Activer(true, true)) Synchroniser(true);
}

void TOvControleCollectionAffichage::Paint() { PeindreFondEtTitre(Color); }

void TOvControleCollectionAffichage::Resize() {
  if (FCollection) Disposer();
}

void TOvControleCollectionAffichage::EnabledChanged() {
  for (TGraphicTab* t : FOnglets) t->TCustomControl::SetEnabled(Enabled() && t->Noeud()->Actif);
  if (!Enabled() && FCollection) FCollection->SetObjetAffichageCourant(nullptr);
  Disposer();
}

}  // namespace ql
