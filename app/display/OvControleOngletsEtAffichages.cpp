#include "app/display/OvControleOngletsEtAffichages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/display/Affichage.h"
#include "app/display/GroupeDeTravail.h"
#include "app/display/Onglet.h"
#include "app/display/Onglets.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvControleOngletsEtAffichages {
namespace {
TOvControleOngletsEtAffichages::TPause& Pause() {
  static TOvControleOngletsEtAffichages::TPause p = [](Integer ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  };
  return p;
}

OvControleCollectionAffichage::TReglagesOnglets Reglages(const TOvControleCollectionAffichage* c) {
  return {c->Chevauchement, c->HauteurOnglet(), c->MargeTexte, c->RayonCourbure};
}

// A triangle pointing down under a button: from (left + 1, bottom - 10) and (left + 18,
// bottom - 10) to (centre, bottom - 1).
void Triangle(QPainter& p, const TRect& b, Integer bas, TColor couleur) {
  QPolygon t;
  t << QPoint(b.Left + 1, bas - 10) << QPoint(b.Left + 18, bas - 10) << QPoint((b.Left + b.Right) / 2, bas - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(PontQt::VersQColor(couleur));
  p.drawPolygon(t);
}
}  // namespace
}  // namespace OvControleOngletsEtAffichages

namespace OCOA = OvControleOngletsEtAffichages;

// ---- TGraphicOnglet

TOnglet* TGraphicOnglet::Onglet() const { return dynamic_cast<TOnglet*>(Noeud()); }

Integer TGraphicOnglet::NombreAffichagesVisibles() const {
  return Noeud()->Enfants() ? Noeud()->Enfants()->NombreVisibles() : 0;
}

bool TGraphicOnglet::CourantEtActif() const { return EstCourant() && Enabled(); }

bool TGraphicOnglet::DansZoneMenu(TPoint APoint) {
  const TPoint o = ClientToScreen(TPoint{0, 0});
  return OvControleCollectionAffichage::DansZoneMenuBandeau(TPoint{APoint.X - o.X, APoint.Y - o.Y}, Width(), Height());
}

TFormeOnglet TGraphicOnglet::CreerRegion() {
  return TFormeOnglet{Width(), Height(), ControleOnglets()->RayonCourbure, true};
}

TColor TGraphicOnglet::CouleurSurvol() { return ControleOnglets()->CouleurNonSelectionne; }

void TGraphicOnglet::PositionTexte(TPoint& APoint) {
  APoint = OvControleCollectionAffichage::PositionTexteBandeau(Height(), HauteurTexte(), CourantEtActif(),
                                                               NombreAffichagesVisibles() > 0,
                                                               OCOA::Reglages(ControleOnglets()));
}

void TGraphicOnglet::PointMenu(TPoint& APoint) { APoint = ClientToScreen(TPoint{0, Height() + 5}); }

Integer TGraphicOnglet::LargeurPour(Byte AMode) {
  return OvControleCollectionAffichage::LargeurOngletBandeau(LargeurTexte(AMode), CourantEtActif(),
                                                             NombreAffichagesVisibles(),
                                                             OCOA::Reglages(ControleOnglets()));
}

bool TGraphicOnglet::Contient(TPoint APoint, bool AEnCoordonneesClient) {
  if (!AEnCoordonneesClient) {
    const TPoint o = ClientToScreen(TPoint{0, 0});
    APoint = TPoint{APoint.X - o.X, APoint.Y - o.Y};
  }
  return OvControleCollectionAffichage::ContientOngletBandeau(
      APoint, Width(), Height(), LargeurTexte(ControleOnglets()->ModeLibelle()), EstCourant(),
      OCOA::Reglages(ControleOnglets()));
}

void TGraphicOnglet::Paint() {
  TGraphicTab::Paint();
  auto* bandeau = dynamic_cast<TOvControleOngletsEtAffichages*>(ControleOnglets());
  TGroupeDeTravail* groupe = bandeau ? bandeau->GroupeDeTravail() : nullptr;
  if (!groupe) return;
  const TJeuxCouleurs jeu = groupe->GetJeuCouleurs();
  TCanvas& c = *Canvas();
  c.Brush.Style = TBrushStyle::bsSolid;
  if (CourantEtActif()) {
    if (bandeau->ActivationEnCours()) return;
    if (!Noeud()->Actif) {
      c.Brush.Color = jeu.CouleurFoncee;
      c.FillRect(Rect(0, 0, 2, Height()));
    }
    if (const TOvFlatBoutonImageOptim* b = bandeau->BoutonEnfonce()) {
      const TRect r = b->BoundsRect();
      const TRect moi = BoundsRect();
      c.Brush.Color = jeu.CouleurLight;
      c.FillRect(Rect(r.Left - 4 - moi.Left, r.Top - 2 - moi.Top, r.Right + 4 - moi.Left, Height()));
    }
    return;
  }
  const Integer n = NombreAffichagesVisibles();
  c.Brush.Color = Noeud()->Actif ? jeu.CouleurFoncee : jeu.CouleurLegere;
  for (Integer i = 0; i < n; ++i) {
    const Integer x = ControleOnglets()->MargeTexte + 2 + 7 * i;
    c.FillRect(Rect(x, Height() - 7, x + 5, Height() - 2));
  }
  // The separator on the left, except on the first tab and on the one after an enabled
  // current tab.
  const std::vector<TGraphicTab*>& onglets = ControleOnglets()->ListeOnglets();  // last node's first
  const auto moi = std::find(onglets.begin(), onglets.end(), this);
  const bool premier = moi == onglets.end() - 1;
  const bool apresCourant = moi != onglets.end() && moi + 1 != onglets.end() && (*(moi + 1))->EstCourant() &&
                            (*(moi + 1))->Noeud()->Actif;
  if (!premier && !apresCourant) {
    c.Brush.Color = jeu.CouleurFoncee;
    c.FillRect(Rect(0, 0, 2, Height()));
  }
}

// ---- TOvControleOngletsEtAffichages

TOvControleOngletsEtAffichages::TOvControleOngletsEtAffichages(TComposant* AOwner)
    : TOvControleCollectionAffichage(AOwner) {
  ClasseOnglet = [](TOvControleCollectionAffichage* c, TObjetAffichage* n) -> TGraphicTab* {
    return Construire<TGraphicOnglet>(c, n);
  };
  Chevauchement = 0;
  FHauteurOnglet = 21;
  MargeTexte = 6;
  RayonCourbure = 5;
}

TOvControleOngletsEtAffichages::~TOvControleOngletsEtAffichages() {
  FBoutonSurvole = nullptr;
  ViderBoutons();
}

TOvControleOngletsEtAffichages::TPause TOvControleOngletsEtAffichages::DefinirPause(TPause APause) {
  TPause ancienne = std::move(OCOA::Pause());
  OCOA::Pause() = std::move(APause);
  return ancienne;
}

void TOvControleOngletsEtAffichages::InitialiserCouleursPolices() {
  TOvControleCollectionAffichage::InitialiserCouleursPolices();
  PoliceOngletCourant.Color = clWhite;
  PoliceOngletDesactive.Color = clGray;
  PoliceOngletSurvole.Color = clBlack;
}

void TOvControleOngletsEtAffichages::SetHauteurOnglet(Integer AValeur) {
  TOvControleCollectionAffichage::SetHauteurOnglet(AValeur);
  // The display band under the tabs.
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, r.Width(), r.Height() + 15);
}

TOnglets* TOvControleOngletsEtAffichages::Onglets() const { return dynamic_cast<TOnglets*>(FCollection); }

void TOvControleOngletsEtAffichages::AfficherGroupeDeTravail(TOnglets* AOnglets) {
  FGroupeDeTravail = AOnglets ? dynamic_cast<TGroupeDeTravail*>(AOnglets->Owner()) : nullptr;
  if (FGroupeDeTravail) {
    const TJeuxCouleurs jeu = FGroupeDeTravail->GetJeuCouleurs();
    PoliceOngletDesactive.Color = jeu.CouleurLegere;
    Color = jeu.CouleurMoyen1;
    CouleurNonSelectionne = jeu.CouleurMoyen1;
  }
  SetCollectionAffichage(AOnglets);
  Invalidate();
}

TGraphicOnglet* TOvControleOngletsEtAffichages::OngletCourant() const {
  return FCollection ? dynamic_cast<TGraphicOnglet*>(OngletDe(FCollection->ObjetAffichageCourant())) : nullptr;
}

TOvFlatBoutonImageOptim* TOvControleOngletsEtAffichages::BoutonEnfonce() const {
  for (TOvFlatBoutonImageOptim* b : FBoutons)
    if (b->GetEnfonce()) return b;
  return nullptr;
}

TOvFlatBoutonImageOptim* TOvControleOngletsEtAffichages::BoutonDe(const TAffichage* AAffichage) const {
  if (!AAffichage) return nullptr;
  for (TOvFlatBoutonImageOptim* b : FBoutons)
    if (b->Tag == AAffichage->Position()) return b;
  return nullptr;
}

TRect TOvControleOngletsEtAffichages::ZoneSousBouton(const TOvFlatBoutonImageOptim* ABouton) const {
  const TRect r = ABouton->BoundsRect();
  return Rect(r.Left - 4, r.Top - 2, r.Right + 4, Height());
}

void TOvControleOngletsEtAffichages::ViderBoutons() {
  FBoutonSurvole = nullptr;
  std::vector<TOvFlatBoutonImageOptim*> boutons;
  boutons.swap(FBoutons);
  if (boutons.empty()) return;
  if (EnDestruction()) {
    for (TOvFlatBoutonImageOptim* b : boutons) TObject::Free(b);
    return;
  }
  // A button may be clearing the buttons from its own click: they are hidden now and freed from
  // the loop (with the strip, when it goes first).
  for (TOvFlatBoutonImageOptim* b : boutons) {
    b->SetVisible(false);
    b->OnClick = nullptr;
    b->OnMouseEnter = nullptr;
    b->OnMouseLeave = nullptr;
  }
  BoucleQt::AppelDiffere(
      [this, boutons] {
        for (TOvFlatBoutonImageOptim* b : boutons)
          for (Integer i = 0; i < ComponentCount(); ++i)
            if (Components(i) == b) {
              TObject::Free(b);
              break;
            }
      },
      Widget());
}

void TOvControleOngletsEtAffichages::ViderOnglets() {
  TOvControleCollectionAffichage::ViderOnglets();
  ViderBoutons();
}

void TOvControleOngletsEtAffichages::OrdonnerPlans() {
  TOvControleCollectionAffichage::OrdonnerPlans();
  for (TOvFlatBoutonImageOptim* b : FBoutons) b->Widget()->raise();
}

void TOvControleOngletsEtAffichages::SignalerActivation(TGraphicTab* ATab, bool AImmediat) {
  // The handlers may rebuild the tabs: the tab is found again by its node afterwards.
  TObjetAffichage* noeud = ATab ? ATab->Noeud() : nullptr;
  TOvControleCollectionAffichage::SignalerActivation(ATab, AImmediat);
  FActivationEnCours = true;
  for (TOvFlatBoutonImageOptim* b : FBoutons) b->SetVisible(false);
  Invalidate();
  if (OnAffichageActivate && noeud && noeud->Enfants())
    OnAffichageActivate(this, noeud->Enfants()->ObjetAffichageCourant());
  CreerBoutons(dynamic_cast<TGraphicOnglet*>(OngletDe(noeud)), AImmediat);
}

void TOvControleOngletsEtAffichages::CreerBoutons(TGraphicOnglet* ATab, bool AImmediat) {
  Invalidate();  // the area around the down button
  ViderBoutons();
  if (!ATab) return;
  if (TCollectionAffichage* affichages = ATab->Noeud()->Enfants())
    for (Integer i = 0; i < affichages->Nombre(); ++i) {
      TObjetAffichage* n = affichages->Items(i);
      if (!n || !n->Visible) continue;
      auto* b = Construire<TOvFlatBoutonImageOptim>(this);
      b->SetParent(this);
      if (auto* a = dynamic_cast<TAffichage*>(n)) {
        if (a->Image()) {
          const Possede<TBitmap> image(Construire<TBitmap>());
          image->DepuisImage(*a->Image());
          b->SetImage(image.get());
        }
        b->SetTransparent(a->Transparent);
        b->SetTransparentColor(a->CouleurTransparente);
      }
      const TRect t = ATab->BoundsRect();
      b->SetBounds(-20, t.Top + (t.Height() + 5) / 2 - b->Height() / 2 + 1, b->Width(), b->Height());
      b->SetHint(n->Bulle);
      b->GroupIndex = 1;
      b->SetEnfonce(n->EstCourant());
      b->SetVisible(false);
      b->Tag = i;
      b->OnClick = [this, b](TObject*) { BoutonClic(b); };
      b->OnMouseEnter = [this, b](TObject*) { BoutonEntree(b); };
      b->OnMouseLeave = [this, b](TObject*) { BoutonSortie(b); };
      FBoutons.push_back(b);
    }
  PlacerBoutons(ATab, AImmediat);
}

void TOvControleOngletsEtAffichages::PlacerBoutons(TGraphicOnglet* ATab, bool AImmediat) {
  if (OvControleCollectionAffichage::PlacementBoutonsEnCours() || !Enabled() || !ATab || !ATab->Enabled()) return;
  OvControleCollectionAffichage::SetPlacementBoutonsEnCours(true);
  struct TFin {
    ~TFin() { OvControleCollectionAffichage::SetPlacementBoutonsEnCours(false); }
  } fin;
  Integer x = ATab->BoundsRect().Left +
              OvControleCollectionAffichage::LargeurOnglet(ATab->LargeurTexte(FModeLibelle), OCOA::Reglages(this)) +
              10;
  const std::vector<TOvFlatBoutonImageOptim*> boutons = FBoutons;
  for (TOvFlatBoutonImageOptim* b : boutons) {
    if (!AImmediat && OCOA::Pause()) OCOA::Pause()(10);
    const TRect r = b->BoundsRect();
    b->SetBounds(x, r.Top, r.Width(), r.Height());
    b->Widget()->raise();
    b->SetVisible(true);
    b->SetEnabled(ATab->Enabled());
    if (b->GetEnfonce()) {
      FActivationEnCours = false;
      Invalidate();
    }
    x += r.Width() + 10;
    if (!AImmediat) b->Widget()->repaint();
  }
  // Also over when no button is down (no display of the tab shown yet).
  FActivationEnCours = false;
  Invalidate();
}

void TOvControleOngletsEtAffichages::BoutonClic(TOvFlatBoutonImageOptim* ABouton) {
  TObjetAffichage* onglet = FCollection ? FCollection->ObjetAffichageCourant() : nullptr;
  TCollectionAffichage* affichages = onglet ? onglet->Enfants() : nullptr;
  TObjetAffichage* affichage = affichages ? affichages->Items(ABouton->Tag) : nullptr;
  if (affichage) {
    bool activer = true;
    if (OnQueryPageActivate) OnQueryPageActivate(this, affichage, activer);
    if (activer && affichage->Activer(false, true)) {
      if (OnAffichageActivate) OnAffichageActivate(this, affichage);
    } else if (TOvFlatBoutonImageOptim* b = BoutonDe(dynamic_cast<TAffichage*>(affichages->ObjetAffichageCourant()))) {
      b->SetEnfonce(true);
    } else {
      // Refused with no display shown: the clicked button does not stay down for it.
      ABouton->SetEnfonce(false);
    }
  }
  FBoutonSurvole = nullptr;
  Invalidate();
}

void TOvControleOngletsEtAffichages::BoutonEntree(TOvFlatBoutonImageOptim* ABouton) {
  if (ABouton->GetEnfonce()) return;
  FBoutonSurvole = ABouton;
  Invalidate();
}

void TOvControleOngletsEtAffichages::BoutonSortie(TOvFlatBoutonImageOptim* ABouton) {
  Invalidate();
  if (FBoutonSurvole == ABouton) FBoutonSurvole = nullptr;
}

void TOvControleOngletsEtAffichages::Synchroniser(bool AConserverOnglets) {
  TOvControleCollectionAffichage::Synchroniser(AConserverOnglets);
  PlacerBoutons(OngletCourant(), true);
}

void TOvControleOngletsEtAffichages::ModeLibelleChange() { PlacerBoutons(OngletCourant(), true); }

void TOvControleOngletsEtAffichages::EnabledChanged() {
  TOvControleCollectionAffichage::EnabledChanged();
  CreerBoutons(OngletCourant(), true);
}

void TOvControleOngletsEtAffichages::Paint() {
  PeindreFondEtTitre(Color);
  if (!FGroupeDeTravail) return;
  QPainter* p = Canvas()->Painter();
  if (!p) return;
  const TJeuxCouleurs jeu = FGroupeDeTravail->GetJeuCouleurs();
  const Integer W = Width(), H = Height();
  if (W - 16 <= 0) return;
  // The band: from 8 to width - 8 over the bottom 15 pixels, its top-right corner rounded
  // (radius 10); its bottom 10 pixels light, leaving a 5-pixel dark line.
  QPainterPath bande;
  bande.moveTo(8, H - 15);
  bande.lineTo(W - 8 - 10, H - 15);
  bande.arcTo(QRectF(W - 8 - 20, H - 15, 20, 20), 90, -90);
  bande.lineTo(W - 8, H);
  bande.lineTo(8, H);
  bande.closeSubpath();
  p->save();
  p->setPen(Qt::NoPen);
  p->fillPath(bande, PontQt::VersQColor(jeu.CouleurFoncee));
  p->setClipPath(bande);
  p->fillRect(QRect(8, H - 10, W - 16, 10), PontQt::VersQColor(jeu.CouleurLight));
  p->setClipping(false);
  if (!FActivationEnCours) {
    if (const TOvFlatBoutonImageOptim* b = BoutonEnfonce()) {
      const TRect r = b->BoundsRect();
      p->fillRect(QRect(r.Left - 4, H - 15, r.Width() + 8, 10), PontQt::VersQColor(jeu.CouleurLight));
      OCOA::Triangle(*p, r, H, jeu.CouleurFoncee);
    }
    if (FBoutonSurvole) OCOA::Triangle(*p, FBoutonSurvole->BoundsRect(), H, jeu.CouleurFoncee);
  }
  p->restore();
}

}  // namespace ql
