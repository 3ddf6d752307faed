#include "ui/dialogs/OvFormArrondie.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/dialogs/I_MonsieurFiche.h"
#include "ui/dialogs/OvCadreTraductionEditeur.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/PontQt.h"
#include "ui/vcl/RechercheComposants.h"
#include "ui/vcl/Ressources.h"

namespace ql::OvFormArrondie {

Integer BorderWidthMinimal(Integer ABorderWidth, Integer ALargeurBordure, Integer ARayon) {
  // 0.3 × radius in whole arithmetic, a half to the even number.
  const Integer dixiemes = 3 * ARayon;
  Integer arrondi = dixiemes / 10;
  const Integer reste = dixiemes % 10;
  if (reste > 5 || (reste == 5 && arrondi % 2 != 0)) ++arrondi;
  return std::max(ABorderWidth, ALargeurBordure + arrondi);
}

Integer HauteurTitre(bool AAvecTitre, Integer AHauteurBandeau) {
  return AAvecTitre ? AHauteurBandeau + 4 : 0;
}

Integer HauteurFenetre(Integer AClientHeight, Integer ABorderWidth, bool AAvecTitre,
                       Integer AHauteurBandeau) {
  return AClientHeight + 2 * ABorderWidth + HauteurTitre(AAvecTitre, AHauteurBandeau);
}

TRect RectangleTitre(Integer ABorderWidth, Integer ALargeurBandeau, Integer AHauteurBandeau) {
  return Rect(4 - ABorderWidth, -AHauteurBandeau - ABorderWidth, ALargeurBandeau - ABorderWidth + 4,
              -ABorderWidth);
}

TRect PlaceBandeau(Integer ABorderWidth, Integer AHauteurBandeau, Integer ALargeurForme) {
  return Bounds(4 - ABorderWidth, -AHauteurBandeau - ABorderWidth, ALargeurForme - 8,
                AHauteurBandeau);
}

TRect RectanglePoignee(const TRect& AClient, Integer ABorderWidth, bool AVScroll, bool AHScroll,
                       Integer ALargeurScroll, Integer AHauteurScroll) {
  const Integer droite = AClient.Right + (AVScroll ? ALargeurScroll : 0) + 2 * ABorderWidth;
  const Integer bas = AClient.Bottom + (AHScroll ? AHauteurScroll : 0) + 2 * ABorderWidth;
  return Rect(droite - ALargeurScroll, bas - AHauteurScroll, droite, bas);
}

Integer CodeZone(const TEtatTestZone& AEtat, TPoint APoint, Integer ADefaut) {
  Integer code = ADefaut;
  if (!AEtat.Conception && AEtat.AvecTitre && AEtat.RectTitre.Contient(APoint))
    code = AEtat.SurBoutonTitre ? HTBORDER : HTOBJECT;
  if (AEtat.Resizeable) {
    const Integer x = APoint.X, y = APoint.Y;
    const Integer t = AEtat.BandeauVisible ? AEtat.HauteurBandeau + 4 : 0;
    const Integer haut = AEtat.BandeauVisible ? AEtat.HauteurBandeau + 8 : 0;
    if (AEtat.Poignee.Contient(APoint)) code = HTBOTTOMRIGHT;
    else if (std::abs(t + y - AEtat.HauteurForme) <= 7) code = HTBOTTOM;
    else if (std::abs(x - AEtat.LargeurForme) <= 7) code = HTRIGHT;
    else if (std::abs(haut + y) < 8) code = HTTOP;
    else if (std::abs(x) < 8) code = HTLEFT;
  }
  return code;
}

Integer BordsDuCode(Integer ACode) {
  switch (ACode) {
    case HTLEFT: return 1;
    case HTTOP: return 2;
    case HTRIGHT: return 4;
    case HTBOTTOM: return 8;
    case HTBOTTOMRIGHT: return 4 | 8;
    default: return 0;
  }
}

Integer PourcentageEchelle(Integer ALargeurTravail, Integer AHauteurTravail, Integer ALargeurForme,
                           Integer AHauteurForme) {
  if (ALargeurForme <= 0 || AHauteurForme <= 0) return 100;
  const Integer p = std::min(ALargeurTravail * 100 / ALargeurForme, AHauteurTravail * 100 / AHauteurForme);
  return std::min(p, 100);
}

TComposant* TrouverFicheParNom(StringView ANom) {
  // Forms of this layer are never inline: any form of the name will do.
  for (TFiche* f : TFiche::Fiches())
    if (SameText(f->Name(), ANom)) return f;
  return nullptr;
}

void Initialiser() { RechercheComposants::RegisterFindGlobalComponentProc(&TrouverFicheParNom); }
void Finaliser() { RechercheComposants::UnRegisterFindGlobalComponentProc(&TrouverFicheParNom); }

String ProprieteFormeInutilisee(StringView ANom) {
  for (StringView nom : {StringView(u"Color"), StringView(u"BorderWidth"), StringView(u"BorderIcons"),
                         StringView(u"BorderStyle")})
    if (ANom == nom) return u"Inutilisé";
  return {};
}

}  // namespace ql::OvFormArrondie

namespace ql {

// The form's window events: shape on resize, background and border, fitting when shown; the
// band's presses drag the window.
struct TFiltreFormeArrondie : QObject {
  TOvCustomFormArrondie* Forme = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == Forme->Dialogue()) {
      switch (e->type()) {
        case QEvent::Resize: Forme->Redimensionner(); break;
        case QEvent::Paint: Forme->Peindre(); return true;
        case QEvent::Show: Forme->Afficher(); break;
        case QEvent::KeyPress:
          // Escape closes the form as the system's close command would (the close is asked).
          if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            Forme->Close();
            return true;
          }
          break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate: Forme->ActivationChange(e->type() == QEvent::WindowActivate); break;
        case QEvent::MouseButtonPress: {
          // A press on a resizable form's edge resizes it through the window system.
          auto* m = static_cast<QMouseEvent*>(e);
          const QPoint p = m->position().toPoint();
          const Integer bords = OvFormArrondie::BordsDuCode(Forme->CodeZone(
              {p.x() - Forme->BorderWidth(), p.y() - Forme->BorderWidth() - Forme->HauteurTitre()}));
          if (m->button() == Qt::LeftButton && bords != 0)
            if (QWindow* f = Forme->Dialogue()->windowHandle()) {
              Qt::Edges b;
              if (bords & 1) b |= Qt::LeftEdge;
              if (bords & 2) b |= Qt::TopEdge;
              if (bords & 4) b |= Qt::RightEdge;
              if (bords & 8) b |= Qt::BottomEdge;
              f->startSystemResize(b);
              return true;
            }
          break;
        }
        default: break;
      }
    } else if (e->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      if (QWindow* f = Forme->Dialogue()->windowHandle()) f->startSystemMove();
    } else if (e->type() == QEvent::MouseButtonDblClick && Forme->DblClickTitreMaximiser()) {
      Forme->BasculerMaximiser();
      return true;
    }
    return QObject::eventFilter(o, e);
  }
};

struct TOvCustomFormArrondie::TEtat {
  TFiltreFormeArrondie Filtre;
};

TOvCustomFormArrondie::TOvCustomFormArrondie(TComposant* AOwner)
    : TFiche(AOwner), TArrondissableParObjet(this), FEtat(std::make_unique<TEtat>()) {
  FEtat->Filtre.Forme = this;
}

void TOvCustomFormArrondie::AfterConstruction() {
  TFiche::AfterConstruction();
  InitialiserForme();
  if (AvecRessourceForme() && !SansRessourceForme) {
    try {
      LireRessourceForme();
    } catch (...) {
      // The caller never gets the form: it goes from the loop, its owner no longer frees it.
      ChangerProprietaire(nullptr);
      Hide();
      BoucleQt::LibererPlusTard(this);
      throw;
    }
  }
  Redimensionner();
}

void TOvCustomFormArrondie::LireRessourceForme() {
  const auto proprietes = OvCadreTraductionEditeur::LireRessourceClasse(ClassName());
  if (!proprietes) throw EResNotFound(Format(u"Ressource %s non trouvée", {ClassName()}));
  for (const auto& p : *proprietes) AppliquerPropriete(p);
}

void TOvCustomFormArrondie::AppliquerPropriete(const OvCadreTraductionEditeur::TProprieteForme& p) {
  using OvCadreTraductionEditeur::BooleenDe, OvCadreTraductionEditeur::ChaineDe, OvCadreTraductionEditeur::EntierDe;
  const String& n = p.Nom;
  const TRect r = BoundsRect();
  if (n == u"Caption") SetCaption(ChaineDe(p));
  else if (n == u"Left") SetBounds(EntierDe(p), r.Top, r.Width(), r.Height());
  else if (n == u"Top") SetBounds(r.Left, EntierDe(p), r.Width(), r.Height());
  else if (n == u"Width") SetBounds(r.Left, r.Top, EntierDe(p), r.Height());
  else if (n == u"Height") SetBounds(r.Left, r.Top, r.Width(), EntierDe(p));
  else if (n == u"ClientWidth") SetClientWidth(EntierDe(p));
  else if (n == u"ClientHeight") SetClientHeight(EntierDe(p));
  else if (n == u"BorderWidth") SetBorderWidth(EntierDe(p));
  else if (n == u"AvecTitre") SetAvecTitre(BooleenDe(p));
  else if (n == u"Resizeable") Resizeable = BooleenDe(p);
  else if (n == u"Aide") SetAide(BooleenDe(p));
  else if (n == u"Fermer") SetFermer(BooleenDe(p));
  else if (n == u"Configuration") SetConfiguration(BooleenDe(p));
  else if (n == u"Maximiser") SetMaximiser(BooleenDe(p));
  else if (n == u"DblClickTitreMaximiser") SetDblClickTitreMaximiser(BooleenDe(p));
  else if (n == u"IdentifiantAide") SetIdentifiantAide(ChaineDe(p));
  else if (!OvCadreTraductionEditeur::ProprieteIgnoree(n))
    throw EFormeTexteInvalide(Format(u"Propriété inconnue de la fiche %s : %s", {ClassName(), n}));
}

TOvCustomFormArrondie::~TOvCustomFormArrondie() {
  if (Dialogue()) Dialogue()->removeEventFilter(&FEtat->Filtre);
  if (FPanelTitre && FPanelTitre->Widget()) FPanelTitre->Widget()->removeEventFilter(&FEtat->Filtre);
}

void TOvCustomFormArrondie::InitialiserForme() {
  const TJeuxCouleurs& gris = OvConstantes::JeuCouleurs(JeuCouleursGris);
  IArrondissable& a = *this;
  a.SetRayonCourbure(OvFormArrondie::RayonInitial);
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                    TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
  a.SetBordure(true);
  a.SetLargeurBordure(OvFormArrondie::LargeurBordureInitiale);
  a.GetCouleurBordure()->SetCouleurActive(gris.CouleurFoncee);
  a.GetCouleurBordure()->SetCouleurInactive(gris.CouleurFoncee);
  a.SetMAJRegion(true);
  Color = gris.CouleurLight;
  QDialog* d = Dialogue();
  d->setWindowFlags(d->windowFlags() | Qt::FramelessWindowHint);
  d->installEventFilter(&FEtat->Filtre);

  FPanelTitre = CreerPanelTitre();
  FPanelTitre->SetName(u"_BarreDeTitre");
  FPanelTitre->SetParent(this);
  FPanelTitre->SetBoutonFermer(true);
  FPanelTitre->SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
  FPanelTitre->SetParentRayonCourbure(false);
  FPanelTitre->SetParentCoinsArrondis(false);
  // A button's handler may free the form (and the band with it): the form is not touched then.
  FPanelTitre->OnFermerClick = [this](TObject*) {
    const QPointer<QWidget> garde(Dialogue());
    if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
    if (garde) Close();
  };
  FPanelTitre->OnAideClick = [this](TObject*) {
    const QPointer<QWidget> garde(Dialogue());
    // The sheet of the form's help identifier when the help-sheet service is there.
    const IPtr<IMonsieurFiche> service = GetMonsieurFiche();
    if (Aide() && !FIdentifiantAide.empty() && service) service->AfficherFiche(FIdentifiantAide);
    else if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
    if (garde) DemanderDessinTitre();
  };
  FPanelTitre->OnConfigurationClick = [this](TObject*) {
    const QPointer<QWidget> garde(Dialogue());
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
    if (garde) DemanderDessinTitre();
  };
  FPanelTitre->OnMaximiserClick = [this](TObject*) {
    const QPointer<QWidget> garde(Dialogue());
    if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
    if (garde) BasculerMaximiser();
  };
  FPanelTitre->SurHauteurChange = [this](TObject*, Integer ancienne, Integer nouvelle) {
    HauteurTitreChange(ancienne, nouvelle);
  };
  FPanelTitre->Widget()->installEventFilter(&FEtat->Filtre);
  SetBounds(0, 0, OvFormArrondie::LargeurInitiale, OvFormArrondie::HauteurInitiale);
  SetBorderWidth(OvFormArrondie::BorderWidthInitial);
}

TOvCustomPanelTitre* TOvCustomFormArrondie::CreerPanelTitre() {
  auto* p = Construire<TOvPanelTitre>(this);
  p->SetPoliceTitre(9, clWhite);
  p->Color = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurFoncee;
  return p;
}

Integer TOvCustomFormArrondie::HauteurTitre() const {
  return OvFormArrondie::HauteurTitre(FAvecTitre, FPanelTitre ? FPanelTitre->Height() : 0);
}
Integer TOvCustomFormArrondie::ClientWidth() const { return Width() - 2 * FBorderWidth; }
Integer TOvCustomFormArrondie::ClientHeight() const {
  return Height() - 2 * FBorderWidth - HauteurTitre();
}
void TOvCustomFormArrondie::SetClientWidth(Integer AValeur) {
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, AValeur + 2 * FBorderWidth, r.Height());
  Redimensionner();
}
void TOvCustomFormArrondie::SetClientHeight(Integer AValeur) {
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, r.Width(),
            OvFormArrondie::HauteurFenetre(AValeur, FBorderWidth, FAvecTitre,
                                           FPanelTitre ? FPanelTitre->Height() : 0));
  Redimensionner();
}

void TOvCustomFormArrondie::SetAvecTitre(bool AValeur) {
  if (AValeur == FAvecTitre) return;
  const Integer client = ClientHeight();
  FAvecTitre = AValeur;
  if (FPanelTitre) FPanelTitre->SetVisible(AValeur);
  SetClientHeight(client);
}

void TOvCustomFormArrondie::SetBorderWidth(Integer AValeur) {
  IArrondissable& a = *this;
  FBorderWidth = OvFormArrondie::BorderWidthMinimal(AValeur, Integer(a.GetLargeurBordure()),
                                                    a.GetRayonCourbure());
  Redimensionner();
}

Integer TOvCustomFormArrondie::CodeZone(TPoint APoint) const {
  OvFormArrondie::TEtatTestZone e;
  e.AvecTitre = FAvecTitre;
  e.BandeauVisible = FAvecTitre && FPanelTitre && FPanelTitre->Visible();
  e.HauteurBandeau = FPanelTitre ? FPanelTitre->Height() : 0;
  e.RectTitre = OvFormArrondie::RectangleTitre(FBorderWidth, FPanelTitre ? FPanelTitre->Width() : 0,
                                               e.HauteurBandeau);
  if (FPanelTitre && e.RectTitre.Contient(APoint)) {
    // Band coordinates: the band lies at (4, 4) of the window.
    const TPoint dansBande{APoint.X + FBorderWidth - 4,
                           APoint.Y + FBorderWidth + e.HauteurBandeau + 4 - 4};
    for (TControle* c : FPanelTitre->Controls())
      if (dynamic_cast<TOvFlatBoutonImage*>(c) && c->Visible() && c->BoundsRect().Contient(dansBande))
        e.SurBoutonTitre = true;
  }
  e.Resizeable = Resizeable;
  e.Poignee = OvFormArrondie::RectanglePoignee(Rect(0, 0, ClientWidth(), ClientHeight()), FBorderWidth,
                                               false, false, 17, 17);
  e.LargeurForme = Width();
  e.HauteurForme = Height();
  return OvFormArrondie::CodeZone(e, APoint, OvFormArrondie::HTCLIENT);
}

void TOvCustomFormArrondie::Redimensionner() {
  QDialog* d = Dialogue();
  if (!d || FDansRedimensionnement) return;
  struct TGarde {
    bool& Drapeau;
    explicit TGarde(bool& d) : Drapeau(d) { Drapeau = true; }
    ~TGarde() { Drapeau = false; }
  } garde(FDansRedimensionnement);
  if (FPanelTitre) {
    if (FAvecTitre) {
      // Client coordinates (4 − border, −band − border): (4, 4) of the window.
      FPanelTitre->SetBounds(4, 4, Width() - 8, FPanelTitre->Height());
      FPanelTitre->Disposer();
    } else {
      FPanelTitre->SetBounds(0, 0, 0, FPanelTitre->Height());
    }
  }
  d->setContentsMargins(FBorderWidth, FBorderWidth + HauteurTitre(), FBorderWidth, FBorderWidth);
  SetMAJRegion(true);
  AppliquerArrondis(true, nullptr, FRegion, Rect(0, 0, Width(), Height()), false);
  d->update();
  if (FAvecTitre) DemanderDessinTitre();
}

void TOvCustomFormArrondie::DemanderDessinTitre() {
  Messages::PostMessage(this, OvFormArrondie::WM_REDESSINERTITRE);
}

void TOvCustomFormArrondie::DessinerTitre() {
  // Not while the band is being drawn: its own painting may ask for the title.
  if (!FAvecTitre || !FPanelTitre || FDansDessinTitre) return;
  QWidget* bande = FPanelTitre->Widget();
  if (!bande) return;
  FDansDessinTitre = true;
  if (bande->isVisible() && !bande->paintingActive()) bande->repaint();
  else bande->update();
  FDansDessinTitre = false;
}

void TOvCustomFormArrondie::TraiterMessage(TMessage& AMessage) {
  if (AMessage.Msg != OvFormArrondie::WM_REDESSINERTITRE) return;
  DessinerTitre();
  if (FPanelTitre && Dialogue()) {
    const Qt::WindowStates etat = Dialogue()->windowState();
    FPanelTitre->BasculerBoutonMaximiser(!(etat & (Qt::WindowMaximized | Qt::WindowMinimized)));
  }
}

void TOvCustomFormArrondie::Peindre() {
  QPainter p(Dialogue());
  p.fillRect(Dialogue()->rect(), PontQt::VersQColor(Color));
  TCanvas canvas(&p);
  AppliquerArrondis(true, &canvas, FRegion, Rect(0, 0, Width(), Height()), true);
}

void TOvCustomFormArrondie::Afficher() {
  QScreen* ecran = Dialogue()->screen();
  if (!ecran) return;
  const QRect travail = ecran->availableGeometry();
  const Integer p = OvFormArrondie::PourcentageEchelle(travail.width(), travail.height(), Width(), Height());
  if (p < 100) {
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, r.Width() * p / 100, r.Height() * p / 100);
    Redimensionner();
  }
}

void TOvCustomFormArrondie::HauteurTitreChange(Integer AAncienne, Integer ANouvelle) {
  // The client area keeps its height.
  if (!FAvecTitre) return;
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, r.Width(), r.Height() + ANouvelle - AAncienne);
  if (!FDansRedimensionnement) Redimensionner();
}

void TOvCustomFormArrondie::BasculerMaximiser() {
  SetMaximise(!Maximise());
  if (FPanelTitre) FPanelTitre->BasculerBoutonMaximiser(!Maximise());
}

void TOvCustomFormArrondie::SetIdentifiantAide(StringView AValeur) {
  FIdentifiantAide = String(AValeur);
  // The help button's hint is the sheet's title, when the help-sheet service is there.
  String titre;
  if (!FIdentifiantAide.empty())
    if (const IPtr<IMonsieurFiche> service = GetMonsieurFiche()) service->TitreFiche(FIdentifiantAide, titre);
  if (FPanelTitre) FPanelTitre->SetHintBoutonAide(titre);
}

String TOvCustomFormArrondie::Caption() const { return FPanelTitre ? FPanelTitre->Caption() : String(); }
void TOvCustomFormArrondie::SetCaption(StringView ACaption) {
  TFiche::SetCaption(ACaption);
  if (FPanelTitre) FPanelTitre->SetCaption(ACaption);
  DessinerTitre();
}
const TGraphic* TOvCustomFormArrondie::Image() const { return FPanelTitre ? FPanelTitre->Image() : nullptr; }
void TOvCustomFormArrondie::SetImage(const TGraphic* AImage) {
  if (FPanelTitre) FPanelTitre->SetImage(AImage);
  DessinerTitre();
}
bool TOvCustomFormArrondie::Fermer() const { return FPanelTitre && FPanelTitre->BoutonFermer(); }
void TOvCustomFormArrondie::SetFermer(bool AValeur) {
  if (FPanelTitre) FPanelTitre->SetBoutonFermer(AValeur);
  DessinerTitre();
}
bool TOvCustomFormArrondie::Aide() const { return FPanelTitre && FPanelTitre->BoutonAide(); }
void TOvCustomFormArrondie::SetAide(bool AValeur) {
  if (FPanelTitre) FPanelTitre->SetBoutonAide(AValeur);
  DessinerTitre();
}
bool TOvCustomFormArrondie::Configuration() const { return FPanelTitre && FPanelTitre->BoutonConfiguration(); }
void TOvCustomFormArrondie::SetConfiguration(bool AValeur) {
  if (FPanelTitre) FPanelTitre->SetBoutonConfiguration(AValeur);
  DessinerTitre();
}
bool TOvCustomFormArrondie::Maximiser() const { return FPanelTitre && FPanelTitre->BoutonMaximiser(); }
void TOvCustomFormArrondie::SetMaximiser(bool AValeur) {
  if (FPanelTitre) FPanelTitre->SetBoutonMaximiser(AValeur);
  DessinerTitre();
}
void TOvCustomFormArrondie::AjouterBoutonTitre(Integer APosition, StringView ANom) {
  if (FPanelTitre) FPanelTitre->AjouterBouton(APosition, ANom);
  DemanderDessinTitre();
}
void TOvCustomFormArrondie::SupprimerBoutonTitre(StringView ANom) {
  if (FPanelTitre) FPanelTitre->SupprimerBouton(ANom);
  DemanderDessinTitre();
}
TControle* TOvCustomFormArrondie::GetObjetParNom(StringView ANom) const {
  return FPanelTitre ? FPanelTitre->GetObjetParNom(ANom) : nullptr;
}

}  // namespace ql
