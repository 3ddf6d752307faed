#include "app/display/OvCompositionAffichage.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/display/GroupeDeTravail.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvGroupesDeTravail.h"
#include "platform/rtl/Exception.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Curseurs.h"

namespace ql::OvCompositionAffichage {

TNiveauxTaille& NiveauxTaille() {
  static TNiveauxTaille n;
  return n;
}

Integer CoordonneeLue(Integer AStockee, Integer ABorne) {
  if (AStockee == 0) return 0;
  return CoordonneeEcrite(AStockee, ABorne);
}

Integer CoordonneeEcrite(Integer AValeur, Integer ABorne) {
  // Raised first, then lowered: a bound under 40 gives bound - 20.
  return std::min(std::max(AValeur, 20), ABorne - 20);
}

TResultatDisposition Disposer(const TParametresDisposition& AP, IAffichageListe* AListePrincipale,
                              IAffichageListe* AListeSecondaire, IAffichage* AFiche,
                              const std::function<void(Word, TRect&)>& AAjusterZoneListes) {
  TResultatDisposition r;
  if (!AFiche) return r;
  const Word F = AP.ClasseTaille;
  const Integer W = AP.Largeur;
  TSize taille{W - 10, AP.Hauteur - 10};
  AFiche->Dimensionner(F, taille);
  const bool separateurListes = AP.SeparateurListesActif && AListeSecondaire;

  TRect A;
  A.Left = 5;
  A.Top = 5;
  A.Bottom = taille.cy + 5;
  A.Right = AP.SeparateurAffichageActif && AP.CoordonneeAffichage != 0 ? AP.CoordonneeAffichage
                                                                       : std::max(0, W - taille.cx - 15);
  if (AAjusterZoneListes) AAjusterZoneListes(F, A);

  Integer Y = 0;
  TRect P;
  bool repeter = false;
  do {
    ++r.Passes;
    P = A;
    Integer WP = 0;
    if (AListePrincipale) {
      if (separateurListes) {
        if (Y == 0) Y = AP.CoordonneeListes != 0 ? AP.CoordonneeListes : A.Bottom;
        P.Bottom = Y;
      }
      AListePrincipale->Placer(F, P);
      WP = P.Right;
    }
    repeter = false;
    Integer WS = 0;
    if (AListeSecondaire) {
      P.Right = A.Right;
      if (separateurListes) {
        P.Top = P.Bottom + 5;
        P.Bottom = A.Bottom;
      }
      const Integer T0 = P.Top;
      if (AP.ListeSecondaireMemeLargeur) P.Right = WP;
      AListeSecondaire->Placer(F, P);
      if (separateurListes && P.Top < T0) {
        Y = P.Top - 5;
        repeter = true;
      }
      WS = P.Right;
      if (WP > WS) repeter = true;
    }
    A.Right = repeter ? WS : WP;
  } while (repeter && r.Passes < PassesMaxDisposition);

  if (separateurListes) {
    r.SeparateurListesPlace = true;
    r.LongueurSeparateurListes = A.Right - A.Left;
    r.PositionSeparateurListes = P.Top - 5;
  }
  r.LongueurSeparateurAffichage = taille.cy;
  r.PositionSeparateurAffichage = A.Right;

  TPoint origine{AListePrincipale ? A.Right + 5 : A.Left, 5};
  Integer droite = W - 5;
  if (AP.LargeurFicheLimitee && W - 5 - origine.X > taille.cx) droite = origine.X + taille.cx;
  taille.cx = droite - origine.X;
  AFiche->Placer(F, taille, origine);
  r.ZoneListes = A;
  r.TailleFiche = taille;
  r.OrigineFiche = origine;
  return r;
}

}  // namespace ql::OvCompositionAffichage

// ---- The composition and its splitters

namespace ql {

namespace OvCompositionAffichage {
namespace {

// The bar of a splitter: painted in its colour, its mouse handed to its manager.
class TBarreSeparateur : public TCustomControl {
 public:
  TBarreSeparateur(TComposant* AOwner, TGestionSeparateur* AGestion) : TCustomControl(AOwner), FGestion(AGestion) {
    Widget()->setMouseTracking(true);
    Widget()->installEventFilter(&FFiltre);
    FFiltre.Barre = this;
  }
  TColor Couleur = clBtnFace;
  void Paint() override { PeindreFondEtTitre(Couleur); }
  void MouseDown(TMouseButton AButton, Integer, Integer) override {
    if (AButton == TMouseButton::mbLeft) FGestion->Enfoncer();
  }
  void MouseUp(TMouseButton AButton, Integer, Integer) override {
    if (AButton == TMouseButton::mbLeft) FGestion->Relacher();
  }
  void MouseEnter() override { FGestion->EntreeSouris(); }
  void MouseLeave() override { FGestion->SortieSouris(); }

 private:
  // Mouse moves, in the bar parent's coordinates.
  struct TFiltre : QObject {
    TBarreSeparateur* Barre = nullptr;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::MouseMove && Barre && Barre->Widget()->parentWidget()) {
        const QPoint p = Barre->Widget()->mapToParent(static_cast<QMouseEvent*>(e)->position().toPoint());
        Barre->FGestion->Deplacer(TPoint{p.x(), p.y()});
      }
      return false;
    }
  };
  TGestionSeparateur* FGestion;
  TFiltre FFiltre;
};

}  // namespace
}  // namespace OvCompositionAffichage

TGestionSeparateur::TGestionSeparateur(IUserSeparateur* AUserSeparateur, TControle* AOwner,
                                       TOvAffichage* AObjetAffichage, TGroupeDeTravail* AGroupeTravail)
    : FBarre(Construire<OvCompositionAffichage::TBarreSeparateur>(nullptr, this)),
      FUser(AUserSeparateur),
      FGroupeTravail(AGroupeTravail),
      FAffichage(AObjetAffichage),
      FPositionMax(std::numeric_limits<Integer>::max()) {
  FBarre->SetParent(AOwner);
  FBarre->SetBounds(0, 0, 0, 0);
  Colorer(false);
  SetEstActif(true);
}

TGestionSeparateur::~TGestionSeparateur() { TObject::Free(FBarre); }

void TGestionSeparateur::SetEstActif(bool AValeur) {
  FEstActif = AValeur;
  FBarre->SetVisible(AValeur);
}

Integer TGestionSeparateur::GetCoordonneeSeparatrice() {
  return FAffichage ? OvCompositionAffichage::CoordonneeLue(Stockage(), Borne()) : 0;
}

void TGestionSeparateur::SetCoordonneeSeparatrice(Integer AValeur) {
  if (FAffichage) Stockage() = OvCompositionAffichage::CoordonneeEcrite(AValeur, Borne());
}

void TGestionSeparateur::Colorer(bool AEnEvidence) {
  auto* barre = static_cast<OvCompositionAffichage::TBarreSeparateur*>(FBarre);
  barre->Couleur = AEnEvidence && FGroupeTravail ? FGroupeTravail->GetJeuCouleurs().CouleurClaire : clBtnFace;
  if (AEnEvidence && FBarre->Widget()) FBarre->Widget()->raise();
  FBarre->Invalidate();
}

void TGestionSeparateur::EntreeSouris() { Colorer(true); }
void TGestionSeparateur::SortieSouris() {
  if (!FGlissement) Colorer(false);
}

void TGestionSeparateur::Enfoncer() {
  if (!FEstActif) return;
  FGlissement = true;
  Colorer(true);
}

void TGestionSeparateur::Deplacer(TPoint APosition) {
  if (!FEstActif || !FGlissement) return;
  const Integer c = Coordonnee(APosition);
  if (c > FPositionMax) return;
  RetaillerEtPositionner(FLongueurBarre, c);
  if (std::abs(c - GetCoordonneeSeparatrice()) >= 1) {
    SetCoordonneeSeparatrice(c);
    if (FUser) FUser->SeparateurDeplace();
  }
}

void TGestionSeparateur::Relacher() {
  if (!FEstActif) return;
  FGlissement = false;
  if (FUser) FUser->SeparateurDeplace();
  Colorer(false);
}

void TGestionSeparateurAffichage::InitialiserCurseur() { Barre()->SetCursor(crHSplit); }
void TGestionSeparateurAffichage::RetaillerEtPositionner(Integer ALongueur, Integer APosition) {
  FLongueurBarre = ALongueur;
  Barre()->SetBounds(APosition, 5, 5, ALongueur);
}
Integer& TGestionSeparateurAffichage::Stockage() { return Affichage()->PositionSeparateurAffichage; }
Integer TGestionSeparateurAffichage::Borne() { return Barre()->Parent() ? Barre()->Parent()->Width() : 0; }

void TGestionSeparateurListes::InitialiserCurseur() { Barre()->SetCursor(crVSplit); }
void TGestionSeparateurListes::RetaillerEtPositionner(Integer ALongueur, Integer APosition) {
  FLongueurBarre = ALongueur;
  Barre()->SetBounds(5, APosition, ALongueur, 5);
}
Integer& TGestionSeparateurListes::Stockage() { return Affichage()->PositionSeparateurListes; }
Integer TGestionSeparateurListes::Borne() { return Barre()->Parent() ? Barre()->Parent()->Height() : 0; }

// ---- TOvCompositionAffichage

TOvCompositionAffichage::TOvCompositionAffichage() = default;

TOvCompositionAffichage::~TOvCompositionAffichage() { Fermer(false); }

HRESULT TOvCompositionAffichage::QueryInterface(const TGUID& AIID, void** AObjet) {
  if (AIID == IUserSeparateur::IID || AIID == IInterface::IID) {
    *AObjet = static_cast<IUserSeparateur*>(this);
    return S_OK;
  }
  *AObjet = nullptr;
  return E_NOINTERFACE;
}

bool TOvCompositionAffichage::Fermer(bool) {
  if (FSelecteurPeriode) {
    FSelecteurPeriode->Retirer();
    FSelecteurPeriode = nullptr;
  }
  if (FPanelSelecteurPeriode) FPanelSelecteurPeriode->SetParent(FPanelZoneClient);
  for (IPtr<IAffichageListe>* l : {&FListePrincipale, &FListeSecondaire})
    if (*l) {
      (*l)->Retirer();
      *l = nullptr;
    }
  if (FFichePrincipale) {
    FFichePrincipale->Retirer();
    FFichePrincipale = nullptr;
  }
  TObject::Free(FSeparateurAffichage);
  TObject::Free(FSeparateurListes);
  FSeparateurAffichage = nullptr;
  FSeparateurListes = nullptr;
  FPanelSelecteurPeriode = nullptr;  // owned by the client panel
  if (FPanelZoneClient) {
    FPanelZoneClient->SetParent(nullptr);
    TObject::Free(FPanelZoneClient);
    FPanelZoneClient = nullptr;
  }
  return true;
}

void TOvCompositionAffichage::Construire(TOvAffichage* AAffichage, TControle* AParent) {
  FPanelZoneClient = ::ql::Construire<TCadre>(nullptr);
  FPanelZoneClient->SetName(u"FPanelZoneClientDyn");
  FPanelZoneClient->SetParent(AParent);
  FPanelZoneClient->SetBounds(0, 0, 0, 0);
  FPanelZoneClient->SetVisible(false);
  TGroupeDeTravail* groupe = FGroupesDeTravail ? FGroupesDeTravail->GroupeDeTravailCourant() : nullptr;
  FSeparateurAffichage = ::ql::Construire<TGestionSeparateurAffichage>(this, FPanelZoneClient, AAffichage, groupe);
  FSeparateurListes = ::ql::Construire<TGestionSeparateurListes>(this, FPanelZoneClient, AAffichage, groupe);
  FSeparateurAffichage->InitialiserCurseur();
  FSeparateurListes->InitialiserCurseur();
  AAffichage->CreerContenu(FPanelZoneClient, FListePrincipale, FListeSecondaire, FFichePrincipale);
  if (AAffichage->AvecSelecteurPeriode) {
    TComposant* selecteur = AAffichage->CreerInstance(FPanelZoneClient, AAffichage->ClasseSelecteurPeriode);
    FSelecteurPeriode = IPtr<IAffichagePeriode>(dynamic_cast<IAffichagePeriode*>(selecteur));
    if (TControle* hote = ControleSelecteurPeriode(AAffichage->PlacementSelecteurPeriode)) {
      hote->SetVisible(true);
      FPanelSelecteurPeriode = ::ql::Construire<TCadre>(FPanelZoneClient);
      FPanelSelecteurPeriode->SetParent(hote);
      FPanelSelecteurPeriode->SetBounds(0, 0, 0, 0);
      FPanelSelecteurPeriode->SetVisible(false);
    }
  }
  if (FListePrincipale) FListePrincipale->Inserer(FPanelZoneClient);
  if (FListeSecondaire) FListeSecondaire->Inserer(FPanelZoneClient);
  if (FFichePrincipale) FFichePrincipale->Inserer(FPanelZoneClient);
  if (FSelecteurPeriode && FPanelSelecteurPeriode) FSelecteurPeriode->Inserer(FPanelSelecteurPeriode);
}

void TOvCompositionAffichage::Actualiser() {
  RafraichirAffichage(true, true);
  if (FSelecteurPeriode) FSelecteurPeriode->Actualiser();
}

TRect TOvCompositionAffichage::ZoneClient(TControle* AControle) {
  return AControle ? Rect(0, 0, AControle->Width(), AControle->Height()) : TRect{};
}

void TOvCompositionAffichage::ChangerAffichage(TOvAffichage* AAffichage, TControle* AParent) {
  if (FChangementEnCours || FRafraichissementEnCours) return;
  struct TDrapeau {
    bool& F;
    ~TDrapeau() { F = false; }
  } drapeau{FChangementEnCours = true};
  try {
    TOvAffichage* ancien = FAffichage;
    Fermer(AAffichage != nullptr);
    FAffichage = AAffichage;
    if (!AAffichage) {
      if (FGroupesDeTravail)
        if (TGroupeDeTravail* g = FGroupesDeTravail->GroupeDeTravailCourant()) g->Desactiver(true);
      return;
    }
    AvantChangement(ancien, AAffichage);
    Construire(AAffichage, AParent);
    Actualiser();
    Disposer();
    FPanelZoneClient->SetVisible(true);
    FPanelZoneClient->Invalidate();
  } catch (const Exception& e) {
    // What was built goes: a hidden, half-built display must not pass for the one shown.
    try {
      Fermer(false);
    } catch (...) {
    }
    FAffichage = nullptr;
    AfficherBoiteMessage(true, e.Message(), u"Exception lors du changement de l'affichage", gbmAvertissement,
                         Bouton(bmValider));
  }
}

void TOvCompositionAffichage::RafraichirAffichage(bool AListePrincipale, bool AListeSecondaire) {
  // A refresh may ask for another: the outer one stays protected when the inner one ends.
  struct TDrapeau {
    bool& F;
    bool Avant;
    ~TDrapeau() { F = Avant; }
  } drapeau{FRafraichissementEnCours, FRafraichissementEnCours};
  FRafraichissementEnCours = true;
  if (AListePrincipale && FListePrincipale)
    FListePrincipale->Actualiser();
  else if (AListeSecondaire && FListeSecondaire)
    FListeSecondaire->Actualiser();
  else if (FFichePrincipale)
    FFichePrincipale->Actualiser();
}

void TOvCompositionAffichage::Disposer() {
  if (!FFichePrincipale || !FPanelZoneClient || !FAffichage) return;
  const TRect zone = ZoneClient(FPanelZoneClient->Parent());
  FPanelZoneClient->SetBounds(zone.Left, zone.Top, zone.Width(), zone.Height());
  OvCompositionAffichage::TParametresDisposition p;
  p.Largeur = zone.Width();
  p.Hauteur = zone.Height();
  p.ClasseTaille = ClasseTaille(p.Largeur, p.Hauteur);
  const Byte mode = FAffichage->ModeSeparateurAffichage;
  p.SeparateurAffichageActif = !(mode == 0 || (mode == 2 && !FAffichage->AvecListeEtFiche()));
  p.SeparateurListesActif = !FAffichage->ListesSansSeparateur && FListeSecondaire;
  FSeparateurAffichage->SetEstActif(p.SeparateurAffichageActif);
  FSeparateurListes->SetEstActif(p.SeparateurListesActif);
  p.CoordonneeAffichage = FSeparateurAffichage->GetCoordonneeSeparatrice();
  p.CoordonneeListes = FSeparateurListes->GetCoordonneeSeparatrice();
  p.ListeSecondaireMemeLargeur = FAffichage->ListeSecondaireMemeLargeur;
  p.LargeurFicheLimitee = FAffichage->LargeurFicheLimitee;
  const OvCompositionAffichage::TResultatDisposition r =
      OvCompositionAffichage::Disposer(p, FListePrincipale.get(), FListeSecondaire.get(), FFichePrincipale.get(),
                                       [this](Word F, TRect& A) { AjusterZoneListes(F, A); });
  if (r.SeparateurListesPlace)
    FSeparateurListes->RetaillerEtPositionner(r.LongueurSeparateurListes, r.PositionSeparateurListes);
  FSeparateurAffichage->RetaillerEtPositionner(r.LongueurSeparateurAffichage, r.PositionSeparateurAffichage);
  if (FPanelSelecteurPeriode && FPanelSelecteurPeriode->Parent())
    FPanelSelecteurPeriode->SetBounds(0, 0, FPanelSelecteurPeriode->Parent()->Width(),
                                      FPanelSelecteurPeriode->Parent()->Height());
}

Integer TOvCompositionAffichage::PositionSeparateurAffichage() {
  return FSeparateurAffichage ? FSeparateurAffichage->GetCoordonneeSeparatrice() : 0;
}
Integer TOvCompositionAffichage::PositionSeparateurListes() {
  return FSeparateurListes ? FSeparateurListes->GetCoordonneeSeparatrice() : 0;
}
Integer TOvCompositionAffichage::LargeurZone() const { return FPanelZoneClient ? FPanelZoneClient->Width() : 0; }
Integer TOvCompositionAffichage::HauteurZone() const { return FPanelZoneClient ? FPanelZoneClient->Height() : 0; }

Byte TOvCompositionAffichage::GenreListeCourante() {
  if (FListePrincipale) return FListePrincipale->GetGenreListe();
  return FAffichage ? FAffichage->GenreListe.FValeur : 0;
}

TControle* TOvCompositionAffichage::ControleSelecteurPeriode(Byte APlacement) {
  switch (APlacement) {
    case 1: return FListePrincipale ? FListePrincipale->Controle() : nullptr;
    case 2: return FListeSecondaire ? FListeSecondaire->Controle() : nullptr;
    case 3: return FFichePrincipale ? FFichePrincipale->Controle() : nullptr;
    default: return nullptr;
  }
}

}  // namespace ql
