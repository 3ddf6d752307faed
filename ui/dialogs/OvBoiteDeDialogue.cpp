#include "ui/dialogs/OvBoiteDeDialogue.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWindow>

#include <algorithm>

#include "platform/rtl/ChainesRessources.h"
#include "ui/controls/OvPanelArrondi.h"
#include "ui/dialogs/I_MonsieurFiche.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvFormArrondie.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Consts.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace OvBoiteDeDialogue {

// The class library's own captions are those of its French translation.
QL_RESOURCESTRING(ChainesStd_RS_OuiTous, u"Oui pour tous");
QL_RESOURCESTRING(ChainesStd_RS_NonTous, u"Non pour tous");
QL_RESOURCESTRING(ChainesStd_RS_Annuler, u"&Annuler");
QL_RESOURCESTRING(ChainesStd_RS_Valider, u"&Valider");
QL_RESOURCESTRING(ChainesStd_RS_Reessayer, u"&Réessayer");
QL_RESOURCESTRING(ChainesStd_RS_Creer, u"&Créer");
QL_RESOURCESTRING(ChainesStd_RS_Interrompre, u"&Interrompre");
QL_RESOURCESTRING(ChainesStd_RS_Exporter, u"&Exporter");

String CaptionBouton(TOvBDBouton ABouton) {
  static const TResStringRec* const captions[NombreOvBDBoutons] = {
      nullptr, &Consts_SYesButton, &ChainesStd_RS_OuiTous, &Consts_SNoButton, &ChainesStd_RS_NonTous,
      &ChainesStd_RS_Annuler, &ChainesStd_RS_Valider, &ChainesStd_RS_Reessayer, &Consts_SCloseButton,
      &ChainesStd_RS_Creer, &ChainesStd_RS_Interrompre, &ChainesStd_RS_Exporter};
  return ABouton < NombreOvBDBoutons && captions[ABouton] ? LoadResString(*captions[ABouton]) : String();
}

Integer ModalResultBouton(TOvBDBouton ABouton) {
  switch (ABouton) {
    case OvBYes: return 6;
    case OvBYesToAll: return 10;
    case OvBNo: return 7;
    case OvBNoToAll: return 9;
    case OvBCancel: return 2;
    case OvBOK:
    case OvBFermer:
    case OvBExporter: return 1;
    case OvBRetry: return 4;
    default: return 0;
  }
}

TOvBDBouton BoutonAnnulation(TOvBDBoutons ABoutons) {
  for (TOvBDBouton b : {OvBCancel, OvBNoToAll, OvBNo})
    if (ABoutons.Contains(b)) return b;
  return OvBFermer;
}

namespace {
Integer HautContenu(const TMesures& m) {
  return m.TitreAffiche ? m.HautTitre + m.HauteurTitre + 4 : 0;
}
}  // namespace

Integer HauteurSupplementaire(const TMesures& m) {
  return HautContenu(m) + (m.BarreAvecBoutons ? m.HauteurBarre + 4 : 0) +
         (m.PanneauArrondi ? 2 * m.BordurePanneau : 0);
}

Integer LargeurSupplementaire(const TMesures& m) { return m.PanneauArrondi ? 2 * m.BordurePanneau : 0; }

TRect RectangleAlignement(const TMesures& m, const TRect& AClient) {
  TRect r = AClient;
  r.Top += HautContenu(m) + (m.BarreAvecBoutons ? 4 : 0);
  if (m.BarreAvecBoutons) r.Bottom -= m.HauteurBarre;
  return r;
}

Integer LargeurBarre(TOvBDBoutons ABoutons, const TLargeurs& ALargeurs, bool AAvecSkin) {
  if (ABoutons.Empty()) return 0;
  Integer l = 1;
  for (int v = 1; v < NombreOvBDBoutons; ++v)
    if (ABoutons.Contains(TOvBDBouton(v))) l += ALargeurs[v] + (AAvecSkin ? 0 : 2);
  return l;
}

TLargeurs GauchesBoutons(TOvBDBoutons ABoutons, const TLargeurs& ALargeurs, Integer ADroite,
                         bool AAvecSkin) {
  TLargeurs gauches{};
  Integer x = ADroite;
  for (int v = NombreOvBDBoutons - 1; v >= 1; --v) {
    if (!ABoutons.Contains(TOvBDBouton(v))) continue;
    gauches[v] = x - ALargeurs[v];
    x = gauches[v] - (AAvecSkin ? 0 : 2);
  }
  return gauches;
}

void PreparerBandeau(TOvCustomPanelTitre& p) {
  p.SetPoliceTitre(9, clWhite);
  p.SetBoutonAide(false);
  p.SetBoutonFermer(true);
  p.SetBoutonConfiguration(false);
  p.SetVertAutoSize(true);
  p.SetVerticalAlignment(TVerticalAlignment::taVerticalCenter);
  p.Color = OvConstantes::JeuCouleurs(8).CouleurFoncee;
  p.Degrade = false;
}

}  // namespace OvBoiteDeDialogue

// The dialog's window events: shape and layout on resize, its own background and border, the
// keyboard (key preview), dragging by its surface and its band, activation.
struct TFiltreBoiteDeDialogue : QObject {
  TOvCustomBoiteDeDialogue* Boite = nullptr;
  bool eventFilter(QObject* o, QEvent* e) override {
    const bool surBoite = o == Boite->Dialogue();
    switch (e->type()) {
      case QEvent::Resize:
        if (surBoite) Boite->Redimensionner();
        break;
      case QEvent::Paint:
        if (surBoite) {
          Boite->Peindre();
          return true;
        }
        break;
      case QEvent::Show:
        if (surBoite && Boite->OnShow) {
          // Freed by its handler (this filter with it): Qt goes on showing the window, left to the
          // loop, which takes the event no further.
          TOvCustomBoiteDeDialogue* b = Boite;
          if (!TControle::AppelDansOperationDuWidget(b->Dialogue(), [b] { b->OnShow(b); })) return true;
        }
        break;
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
        if (surBoite) Boite->ActivationChange(e->type() == QEvent::WindowActivate);
        break;
      case QEvent::KeyPress:
        if (surBoite && TraiterTouche(static_cast<QKeyEvent*>(e))) return true;
        break;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
          if (QWindow* f = Boite->Dialogue()->windowHandle()) f->startSystemMove();
        break;
      default: break;
    }
    return QObject::eventFilter(o, e);
  }
  bool TraiterTouche(QKeyEvent* k) {
    if (k->key() == Qt::Key_Escape) {
      Boite->Echap();
      return true;
    }
    return false;
  }
};

TOvCustomBoiteDeDialogue::TOvCustomBoiteDeDialogue(TComposant* AOwner)
    : TOvCustomBoiteDeDialogue(AOwner, {}, nullptr, nullptr, nullptr, u"") {}

TOvCustomBoiteDeDialogue::TOvCustomBoiteDeDialogue(TComposant* AOwner, TOvBDBoutons ABoutons,
                                                   TOvbsSkinData* ASkinData, const TGraphic* AImage,
                                                   TOvCustomFrameClass ACadre, StringView ACaption)
    : TFiche(AOwner), TArrondissableParObjet(this), TSkinnableParLien(this),
      FArguments(std::make_unique<TArguments>(TArguments{ABoutons, ASkinData, AImage, std::move(ACadre),
                                                         String(ACaption)})),
      FFiltre(std::make_unique<TFiltreBoiteDeDialogue>()) {
  FFiltre->Boite = this;
}

TOvCustomBoiteDeDialogue::~TOvCustomBoiteDeDialogue() {
  if (Dialogue()) Dialogue()->removeEventFilter(FFiltre.get());
  if (FPanelTitre && FPanelTitre->Widget()) FPanelTitre->Widget()->removeEventFilter(FFiltre.get());
  // The frame, then the buttons and the bar (the owner frees what is left).
  TObject::Free(std::exchange(FCadre, nullptr));
  for (TOvbsSkinButton*& b : FControlesBoutons) TObject::Free(std::exchange(b, nullptr));
  TObject::Free(std::exchange(FBarre, nullptr));
}

void TOvCustomBoiteDeDialogue::AfterConstruction() {
  TFiche::AfterConstruction();
  TArguments a = std::move(*FArguments);
  FArguments.reset();
  Initialiser(a.Boutons, a.Caption, a.SkinData, a.Image, std::move(a.Cadre));
}

void TOvCustomBoiteDeDialogue::Initialiser(TOvBDBoutons ABoutons, StringView ACaption,
                                           TOvbsSkinData* ASkinData, const TGraphic* AImage,
                                           TOvCustomFrameClass ACadre) {
  const TJeuxCouleurs& violette = OvConstantes::JeuCouleurs(8);
  IArrondissable& a = *this;
  a.SetRayonCourbure(8);
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetBordure(true);
  a.SetLargeurBordure(2);
  a.GetCouleurBordure()->SetCouleurActive(violette.CouleurFoncee);
  a.GetCouleurBordure()->SetCouleurInactive(violette.CouleurFoncee);
  FRayonCopie = a.GetRayonCourbure();
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData());

  QDialog* d = Dialogue();
  d->setWindowFlags(d->windowFlags() | Qt::FramelessWindowHint);
  d->installEventFilter(FFiltre.get());
  SetBounds(0, 0, OvBoiteDeDialogue::LargeurInitiale, OvBoiteDeDialogue::HauteurInitiale);
  FTitreAffiche = true;

  IdentifiantAide.clear();
  FPanelTitre = CreerPanelTitre();
  FPanelTitre->SetName(u"_BarreDeTitre");
  FPanelTitre->SetParent(this);
  FPanelTitre->OnAideClick = [this](TObject*) { ClicAide(); };
  FPanelTitre->OnFermerClick = [this](TObject*) { ClicFermerTitre(); };
  FPanelTitre->OnConfigurationClick = [this](TObject*) {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
  };
  FPanelTitre->SurHauteurChange = [this](TObject*, Integer AAncienne, Integer ANouvelle) {
    // The content keeps its height: the window follows the band.
    if (!FTitreAffiche || FDansClientHeight) return;
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, r.Width(), r.Height() + ANouvelle - AAncienne);
  };
  FPanelTitre->Widget()->installEventFilter(FFiltre.get());

  FPanneau = Construire<TOvPanelArrondi>(this);
  FPanneau->SetName(u"PanneauInterieur");
  FPanneau->SetParentRayonCourbure(false);
  FPanneau->SetParentCoinsArrondis(false);
  FPanneau->SetCoinsArrondis({});
  FPanneau->SetParent(this);
  FCadre = nullptr;

  SetCouleur(violette.CouleurClaire);
  SetCaption(ACaption);
  FBoutons = {};
  FBoutonPresse = OvBAucun;

  for (int v = 0; v < NombreOvBDBoutons; ++v) {
    FLargeurs[v] = 0;
    FControlesBoutons[v] = nullptr;
    FEvenements[v] = nullptr;
    FActifs[v] = v != OvBAucun;
    FCaptions[v] = OvBoiteDeDialogue::CaptionBouton(TOvBDBouton(v));
  }

  FBarre = Construire<TControle>(this);
  FBarre->SetName(u"BarreBoutons");
  FBarre->SetParent(this);
  FBarre->SetVisible(true);

  FInitialise = true;
  Redimensionner();
  if (ASkinData) {
    SetOvSkinData(ASkinData);
    DisposerBoutons();
  }
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomBoiteDeDialogue::SurSkinData));

  if (!ABoutons.Empty()) SetBoutons(ABoutons);
  else DisposerBoutons();
  if (AImage) SetImage(AImage);
  if (ACadre) SetClassOfCadre(std::move(ACadre));
  else AjusterAuCadre();
  Redimensionner();
}

TOvCustomPanelTitre* TOvCustomBoiteDeDialogue::CreerPanelTitre() {
  auto* p = Construire<TOvPanelTitre>(this);
  OvBoiteDeDialogue::PreparerBandeau(*p);
  p->SetParentRayonCourbure(true);
  p->SetParentCoinsArrondis(true);
  p->SetBasculeCours(false);
  return p;
}

OvBoiteDeDialogue::TMesures TOvCustomBoiteDeDialogue::Mesures() const {
  OvBoiteDeDialogue::TMesures m;
  m.TitreAffiche = FTitreAffiche && FPanelTitre;
  m.HautTitre = 0;
  m.HauteurTitre = FPanelTitre ? FPanelTitre->Height() : 0;
  m.BarreAvecBoutons = FBarre && !FBoutons.Empty();
  m.HauteurBarre = FBarre ? FBarre->Height() : 0;
  if (FPanneau) {
    auto* p = const_cast<TOvCustomPanelArrondi*>(FPanneau);
    m.PanneauArrondi = !p->GetCoinsArrondis().Empty();
  }
  m.BordurePanneau = FBordurePanneau;
  return m;
}

Integer TOvCustomBoiteDeDialogue::ClientHeight() const {
  return ClientHeightForme() - OvBoiteDeDialogue::HauteurSupplementaire(Mesures());
}
Integer TOvCustomBoiteDeDialogue::ClientWidth() const {
  return ClientWidthForme() - OvBoiteDeDialogue::LargeurSupplementaire(Mesures());
}

void TOvCustomBoiteDeDialogue::SetClientHeight(Integer AValeur) {
  FDansClientHeight = true;
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top, r.Width(),
            AValeur + OvBoiteDeDialogue::HauteurSupplementaire(Mesures()) + 2 * OvBoiteDeDialogue::BorderWidth);
  FDansClientHeight = false;
}

void TOvCustomBoiteDeDialogue::SetClientWidth(Integer AValeur) {
  FDansClientWidth = true;
  const TRect r = BoundsRect();
  SetBounds(r.Left, r.Top,
            AValeur + OvBoiteDeDialogue::LargeurSupplementaire(Mesures()) + 2 * OvBoiteDeDialogue::BorderWidth,
            r.Height());
  FDansClientWidth = false;
}

void TOvCustomBoiteDeDialogue::Redimensionner() {
  if (!FInitialise || FDansClientHeight || FDansClientWidth || !Dialogue()) return;
  constexpr Integer bord = OvBoiteDeDialogue::BorderWidth;
  SetMAJRegion(true);
  const Integer client = ClientHeight();
  if (FTitreAffiche && FPanelTitre) {
    FPanelTitre->SetVisible(true);
    FPanelTitre->SetBounds(bord, bord, ClientWidthForme(), FPanelTitre->Height());
    FPanelTitre->Disposer();
    SetClientHeight(client);
  } else if (FPanelTitre) {
    FPanelTitre->SetVisible(false);
  }
  const bool avecBoutons = FBarre && !FBoutons.Empty();
  if (avecBoutons) {
    FBarre->SetBounds(bord, bord + Height() - FBarre->Height() - 12, ClientWidthForme(), FBarre->Height());
    PlacerBoutons();
  }
  // The inner panel between the band and the bar; the frame inside its border.
  const TRect r = OvBoiteDeDialogue::RectangleAlignement(Mesures(), Rect(0, 0, ClientWidthForme(), ClientHeightForme()));
  FPanneau->SetBounds(bord + r.Left, bord + r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
  if (FCadre && FCadre->Parent() == FPanneau)
    FCadre->SetBounds(FBordurePanneau, FBordurePanneau, std::max(r.Width() - 2 * FBordurePanneau, 0),
                      std::max(r.Height() - 2 * FBordurePanneau, 0));
  AppliquerArrondis(true, nullptr, FRegion, Rect(0, 0, Width(), Height()), false);
  Dialogue()->update();
}

void TOvCustomBoiteDeDialogue::Peindre() {
  QPainter p(Dialogue());
  p.fillRect(Dialogue()->rect(), PontQt::VersQColor(FCouleur));
  TCanvas canvas(&p);
  AppliquerArrondis(true, &canvas, FRegion, Rect(0, 0, Width(), Height()), true);
}

void TOvCustomBoiteDeDialogue::SetCouleur(TColor AValeur) {
  FCouleur = AValeur;
  // The inner panel and the bar take the dialog's colour.
  if (FPanneau && !FPanneauCouleurPropre) {
    FPanneau->Color = AValeur;
    FPanneau->Invalidate();
  }
  InvalidateNC();
  if (Dialogue()) Dialogue()->update();
}

void TOvCustomBoiteDeDialogue::SetCouleurPanneau(TColor AValeur) {
  FPanneauCouleurPropre = true;
  FPanneau->Color = AValeur;
  FPanneau->Invalidate();
}

void TOvCustomBoiteDeDialogue::SetBordurePanneau(Integer AValeur) {
  FBordurePanneau = std::max(AValeur, 0);
  Redimensionner();
}

String TOvCustomBoiteDeDialogue::LireProprietePubliee(StringView ANom) const { return OvFormArrondie::ProprieteFormeInutilisee(ANom); }
void TOvCustomBoiteDeDialogue::EcrireProprietePubliee(StringView, StringView) {}

void TOvCustomBoiteDeDialogue::SetBoutons(TOvBDBoutons ABoutons) {
  FBoutons = ABoutons;
  FBoutons.Exclude(OvBAucun);
  for (TOvbsSkinButton*& b : FControlesBoutons) TObject::Free(std::exchange(b, nullptr));
  if (FBarre) {
    const bool visible = FBarre->Visible();
    FBarre->SetVisible(false);
    for (int v = NombreOvBDBoutons - 1; v >= 1; --v) {
      const auto bouton = TOvBDBouton(v);
      if (!FBoutons.Contains(bouton)) continue;
      try {
        auto* b = Construire<TOvbsSkinButton>(this);
        b->SetCharteGraphique(false);
        b->SetName(String(u"Bouton") + String(1, Char(u'A' + v)));
        b->SetParent(FBarre);
        b->SetCaption(FCaptions[v]);
        b->OnClick = [this, bouton](TObject*) { ClicBouton(bouton); };
        b->SetEnabled(FActifs[v]);
        FLargeurs[v] = OvbsSkinCtrls::LargeurCharte(
            TOvRetaillageObjet::LargeurTexteSelonPolice(b->Font(), FCaptions[v]), FCaptions[v].size());
        b->SetBounds(0, 0, FLargeurs[v], b->Height());
        FControlesBoutons[v] = b;
      } catch (...) {
        TObject::Free(std::exchange(FControlesBoutons[v], nullptr));
        FBoutons.Exclude(bouton);
      }
    }
    // The keyboard visits the buttons in the enumeration order.
    QWidget* precedent = nullptr;
    for (TOvbsSkinButton* b : FControlesBoutons) {
      if (!b) continue;
      if (precedent) QWidget::setTabOrder(precedent, b->Widget());
      precedent = b->Widget();
    }
    DisposerBoutons();
    FBarre->SetVisible(visible);
  } else {
    DisposerBoutons();
  }
}

void TOvCustomBoiteDeDialogue::DisposerBoutons() {
  if (!FInitialise) return;
  if (!FBarre) {
    Dialogue()->setMinimumWidth(0);
    AjusterAuCadre();
    return;
  }
  const Integer largeur = OvBoiteDeDialogue::LargeurBarre(FBoutons, FLargeurs, AvecSkin());
  FBarre->SetBounds(FBarre->BoundsRect().Left, FBarre->BoundsRect().Top, largeur,
                    FBoutons.Empty() ? 0 : OvBoiteDeDialogue::HauteurBarre);
  Dialogue()->setMinimumWidth(largeur + 16);
  AjusterAuCadre();
  PlacerBoutons();
}

void TOvCustomBoiteDeDialogue::PlacerBoutons() {
  const Integer droite = FBarre ? FBarre->Width() : ClientWidthForme();
  const auto gauches = OvBoiteDeDialogue::GauchesBoutons(FBoutons, FLargeurs, droite, AvecSkin());
  for (int v = 1; v < NombreOvBDBoutons; ++v)
    if (TOvbsSkinButton* b = FControlesBoutons[v]) b->SetBounds(gauches[v], 0, FLargeurs[v], b->Height());
}

void TOvCustomBoiteDeDialogue::SetEvenementBouton(TOvBDBouton ABouton, TNotify AEvenement) {
  if (ABouton == OvBAucun || ABouton >= NombreOvBDBoutons) return;
  FEvenements[ABouton] = std::move(AEvenement);
}

void TOvCustomBoiteDeDialogue::SetBoutonActif(TOvBDBouton ABouton, bool AActif) {
  if (ABouton == OvBAucun || ABouton >= NombreOvBDBoutons) return;
  FActifs[ABouton] = AActif;
  for (int v = 1; v < NombreOvBDBoutons; ++v)
    if (FControlesBoutons[v]) FControlesBoutons[v]->SetEnabled(FActifs[v]);
  Invalidate();
}

void TOvCustomBoiteDeDialogue::FocaliserBouton(TOvBDBouton ABouton) {
  TOvbsSkinButton* b = ABouton < NombreOvBDBoutons ? FControlesBoutons[ABouton] : nullptr;
  if (b) b->Widget()->setFocus();
  else if (FBarre) FBarre->Widget()->setFocus();
}

void TOvCustomBoiteDeDialogue::AjusterAuCadre() {
  if (!FInitialise) return;
  const Integer l = FCadre ? FCadre->Width() : OvBoiteDeDialogue::LargeurSansCadre;
  const Integer h = FCadre ? FCadre->Height() : OvBoiteDeDialogue::HauteurSansCadre;
  SetClientWidth(l);
  SetClientHeight(h);
  Redimensionner();
}

TOvCustomBoiteDeDialogue* TOvCustomBoiteDeDialogue::BoiteDeDialogueDe(TControle* AControle) {
  for (TControle* c = AControle ? AControle->Parent() : nullptr; c; c = c->Parent())
    if (auto* boite = dynamic_cast<TOvCustomBoiteDeDialogue*>(c)) return boite;
  return nullptr;
}

Integer TOvCustomBoiteDeDialogue::ShowModal() {
  FBoutonPresse = OvBAucun;
  TFiche::ShowModal();
  return ModalResultBouton(FBoutonPresse);
}

void TOvCustomBoiteDeDialogue::Afficher() { ShowModal(); }

TClass TOvCustomBoiteDeDialogue::ClassOfCadre() const { return FCadre ? FCadre->ClassType() : nullptr; }

void TOvCustomBoiteDeDialogue::SetClassOfCadre(TOvCustomFrameClass ACadre) {
  if (FCadre) {
    TObject::Free(std::exchange(FCadre, nullptr));
    AjusterAuCadre();
  }
  if (!ACadre) return;
  FCadre = ACadre(this);
  FCadre->SetName(u"Cadre");
  // Not aligned yet: the dialog first takes the frame's own size.
  FCadre->SetParentWidget(FPanneau->Widget());
  AjusterAuCadre();
  FCadre->SetParent(FPanneau);
  Redimensionner();
}

void TOvCustomBoiteDeDialogue::ClicBouton(TOvBDBouton ABouton) {
  FBoutonPresse = ABouton;
  if (FBoutons.Contains(ABouton) && FEvenements[ABouton]) FEvenements[ABouton](this);
  Fermer();
}

void TOvCustomBoiteDeDialogue::Fermer() {
  const Integer r = ModalResultBouton(FBoutonPresse);
  if (r != 0) SetModalResult(static_cast<TModalResult>(r));
  else if (Dialogue() && Dialogue()->isVisible()) Dialogue()->done(0);
}

void TOvCustomBoiteDeDialogue::Echap() {
  FBoutonPresse = BoutonAnnulation();
  Fermer();
}

void TOvCustomBoiteDeDialogue::ClicFermerTitre() {
  FBoutonPresse = BoutonAnnulation();
  // The handler may free the dialog: it is not touched then.
  const QPointer<QWidget> garde(Dialogue());
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
  if (garde) Fermer();
}

void TOvCustomBoiteDeDialogue::ClicAide() {
  // The sheet of the dialog's help identifier, when the help-sheet service is there; else the
  // dialog's own event.
  const IPtr<IMonsieurFiche> service = GetMonsieurFiche();
  if (Aide() && !IdentifiantAide.empty() && service) {
    service->AfficherFiche(IdentifiantAide);
    return;
  }
  if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
}

String TOvCustomBoiteDeDialogue::Caption() const { return FPanelTitre ? FPanelTitre->Caption() : String(); }
void TOvCustomBoiteDeDialogue::SetCaption(StringView ACaption) {
  TFiche::SetCaption(ACaption);
  if (FPanelTitre) FPanelTitre->SetCaption(ACaption);
}
bool TOvCustomBoiteDeDialogue::Aide() const { return FPanelTitre && FPanelTitre->BoutonAide(); }
void TOvCustomBoiteDeDialogue::SetAide(bool AValeur) {
  if (FPanelTitre) FPanelTitre->SetBoutonAide(AValeur);
}
bool TOvCustomBoiteDeDialogue::Configuration() const { return FPanelTitre && FPanelTitre->BoutonConfiguration(); }
void TOvCustomBoiteDeDialogue::SetConfiguration(bool AValeur) {
  if (FPanelTitre) FPanelTitre->SetBoutonConfiguration(AValeur);
}
bool TOvCustomBoiteDeDialogue::BoutonFermerTitre() const { return FPanelTitre && FPanelTitre->BoutonFermer(); }
void TOvCustomBoiteDeDialogue::SetBoutonFermerTitre(bool AValeur) {
  if (FPanelTitre) FPanelTitre->SetBoutonFermer(AValeur);
}
const TGraphic* TOvCustomBoiteDeDialogue::Image() const { return FPanelTitre ? FPanelTitre->Image() : nullptr; }
void TOvCustomBoiteDeDialogue::SetImage(const TGraphic* AImage) {
  if (FPanelTitre) FPanelTitre->SetImage(AImage);
}

void TOvCustomBoiteDeDialogue::SetTitreAffiche(bool AValeur) {
  if (AValeur == FTitreAffiche) return;
  const Integer client = ClientHeight();
  FTitreAffiche = AValeur;
  SetClientHeight(client);
  Redimensionner();
}

void TOvCustomBoiteDeDialogue::AjouterBoutonTitre(Integer APosition, StringView ANom) {
  if (FPanelTitre) FPanelTitre->AjouterBouton(APosition, ANom);
}
void TOvCustomBoiteDeDialogue::SupprimerBoutonTitre(StringView ANom) {
  if (FPanelTitre) FPanelTitre->SupprimerBouton(ANom);
}

}  // namespace ql
