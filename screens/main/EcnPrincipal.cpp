#include "screens/main/EcnPrincipal.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

#include "app/display/I_MoteurAffichage.h"
#include "app/display/I_ProprietesAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "app/display/OvControleOngletsEtAffichages.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/InformationApplication.h"
#include "app/frame/ObjRegistre.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/stores/SauvegardeurProprietes.h"
#include "platform/rtl/Exception.h"
#include "print/definitions/I_DefinitionImpression.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "screens/main/EcnMenus.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvSkinPanelArrondi.h"
#include "ui/controls/vclpanel.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/lists/ControleurListe.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Clavier.h"
#include "ui/vcl/Menus.h"

namespace ql {

namespace EcnPrincipal {

namespace {
TEnvironnement& EnvironnementInstalle() {
  static TEnvironnement e;
  return e;
}
bool Demande(const std::function<bool()>& AQuestion, bool ADefaut) { return AQuestion ? AQuestion() : ADefaut; }

// The band's and the toolbar's sizes.
constexpr Integer HauteurBandeau = 23;
constexpr Integer LargeurPanelCommandes = 285;
constexpr const Char* ConseilDeClasse = u"CONSEILDECLASSE";
}  // namespace

TEnvironnement DefinirEnvironnement(TEnvironnement AEnvironnement) {
  return std::exchange(EnvironnementInstalle(), std::move(AEnvironnement));
}
const TEnvironnement& Environnement() { return EnvironnementInstalle(); }

std::vector<Integer> PositionsBoutons(Integer ADepart, const std::vector<Integer>& ALargeurs,
                                      const std::vector<bool>& AVisibles, Integer& AFin) {
  const std::size_t n = std::min(ALargeurs.size(), AVisibles.size());
  std::vector<Integer> r(n, -1);
  Integer x = ADepart;
  if (n > 0) {
    r[0] = ADepart;
    if (AVisibles[0]) x += ALargeurs[0];
  }
  if (n > 1) {
    r[1] = x + 2;
    if (AVisibles[1]) x = r[1] + ALargeurs[1];
  }
  if ((n > 0 && AVisibles[0]) || (n > 1 && AVisibles[1])) x += 6;
  for (std::size_t i = 2; i < n; ++i) {
    if (!AVisibles[i]) continue;
    if (i == 10) x += 6;  // the class-council button stands apart
    r[i] = x;
    x += ALargeurs[i] + 6;
  }
  AFin = x;
  return r;
}

String Titre(StringView ATitreProduit, StringView AUtilisateur, bool ABaseChargee, StringView ANomBase,
             bool ABaseModifiee) {
  String t(ATitreProduit);
  if (!AUtilisateur.empty()) t += u" (" + String(AUtilisateur) + u" en modification)";
  if (ABaseChargee) {
    t += u" - (";
    t += ANomBase.empty() ? String(u"Sans_Nom") : String(ANomBase);
    if (ABaseModifiee) t += u" modifié";
    t += u")";
  }
  return t;
}

TRect RectangleZoneClient(Integer ALargeur, Integer AHauteur) {
  return Rect(8, 0, 8 + std::max<Integer>(0, ALargeur - 16), std::max<Integer>(0, AHauteur - 8));
}

void Initialiser() {
  FichesPrincipales::Definir(
      {[](TComposant* AOwner) -> IEcranPrincipal* { return Construire<TEcranPrincipal>(AOwner); },
       &TFicheMenus::Creer,
       [] {
         if (TFicheMenus* menus = EcnMenus::FicheMenus()) menus->ActualiserMenuGeneral();
       }});
}

void Finaliser() { FichesPrincipales::Definir({}); }

}  // namespace EcnPrincipal

// The window's show and resize events, handed to the form; the menu bar shown, which goes with
// its menu (the menus form is freed before the window).
struct TEcranPrincipal::TFiltre : QObject {
  explicit TFiltre(TEcranPrincipal* AFiche) : QObject(AFiche->Dialogue()), Fiche(AFiche) {}
  TEcranPrincipal* Fiche;
  QPointer<QWidget> Barre;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AObjet == Fiche->Dialogue()) {
      if (AEvenement->type() == QEvent::Show)
        Fiche->FormShow();
      else if (AEvenement->type() == QEvent::Resize)
        Fiche->FormResize();
      else if (AEvenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<const QKeyEvent*>(AEvenement);
        // The dialog under the window would hide it on Escape, without asking.
        if (touche->key() == Qt::Key_Escape) return true;
        return Fiche->ToucheRaccourci(Clavier::ToucheDepuisQt(touche->key()),
                                      Clavier::ShiftDepuisQt(static_cast<int>(touche->modifiers())));
      }
    }
    return false;
  }
};

namespace {
TTymPanel* CreerPanel(TComposant* AOwner, TControle* AParent, const Char* ANom, TAlign AAlign) {
  auto* p = Construire<TTymPanel>(AOwner);
  p->SetName(ANom);
  p->SetBevelOuter(TBevelCut::bvNone);
  p->SetParent(AParent);
  p->SetAlign(AAlign);
  return p;
}
}  // namespace

TEcranPrincipal::TEcranPrincipal(TComposant* AOwner) : TFiche(AOwner) {
  SetName(u"EcranPrincipal");
  QDialog* d = Dialogue();
  // A main window, not a dialog: the window system then gives it its minimise and maximise
  // buttons and a place in the task bar.
  d->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                    Qt::WindowCloseButtonHint);
  TFont police = Font();
  police.Name = u"Arial";
  police.SetHeight(-13);
  SetFont(police);
  d->resize(1024, 746);

  // The menu bar's host, then the band: the toolbar and the workspace tabs.
  FPanelMenuPrincipal = Construire<TControle>(this);
  FPanelMenuPrincipal->SetName(u"FPanelMenuPrincipal");
  FPanelMenuPrincipal->SetParent(this);
  FPanelMenuPrincipal->SetAlign(TAlign::alTop);
  FPanelMenuPrincipal->SetBounds(0, 0, 1024, 0);
  auto* dispositionMenu = new QVBoxLayout(FPanelMenuPrincipal->Widget());  // owned by the host
  dispositionMenu->setContentsMargins(0, 0, 0, 0);
  FPanelCommandeNavigation = CreerPanel(this, this, u"FPanelCommandeNavigation", TAlign::alTop);
  FPanelCommandeNavigation->SetBounds(0, 0, 1024, EcnPrincipal::HauteurBandeau);
  FPanelCommandes = CreerPanel(this, FPanelCommandeNavigation, u"FPanelCommandes", TAlign::alClient);
  FPanelMenus = CreerPanel(this, FPanelCommandes, u"FPanelMenus", TAlign::alLeft);
  FPanelMenus->SetBounds(0, 0, EcnPrincipal::LargeurPanelCommandes, EcnPrincipal::HauteurBandeau);
  PanelCommandes = CreerPanel(this, FPanelMenus, u"PanelCommandes", TAlign::alLeft);
  PanelCommandes->SetBounds(0, 0, EcnPrincipal::LargeurPanelCommandes, EcnPrincipal::HauteurBandeau);
  const struct {
    TOvFlatBoutonImage** Bouton;
    const Char* Nom;
    const Char* Bulle;
    const Char* Image;
  } boutons[] = {
      {&OpenBtn, u"OpenBtn", u"Ouvrir", u"SystemeOuvrir"},
      {&ReouvreBtn, u"ReouvreBtn", u"Rouvrir", u"SystemeRouvrir"},
      {&RechercheBtn, u"RechercheBtn", u"Recherche automatique", u"SystemeRechercher"},
      {&SaveBtn, u"SaveBtn", u"Enregistrer", u"SystemeEnregistrer"},
      {&PrintBtn, u"PrintBtn", u"Imprimer", u"SystemeImprimer"},
      {&BtnEnvoiEmail, u"BtnEnvoiEmail", u"Envoyer un e-mail", u"SystemeEnvoiEmail"},
      {&BtnPublipostage, u"BtnPublipostage", u"Envoyer un courrier à la sélection", u"SystemeEnvoiCourrier"},
      {&BtnEtiquette, u"BtnEtiquette", u"Imprimer les étiquettes", u"SystemeEnvoiEtiquette"},
      {&BtnSMS, u"BtnSMS", u"Envoyer un SMS à la sélection", u"SystemeEnvoiSMS"},
      {&BtnCorrecteur, u"BtnCorrecteur", u"Correcteur d'orthographe", u"SystemeCorrecteur"},
      {&BtnConseilDeClasse, u"BtnConseilDeClasse", u"Passer en mode conseil de classe", u"SystemeConseilDeClasse"},
  };
  for (const auto& b : boutons) {
    auto* bouton = Construire<TOvFlatBoutonImage>(this);
    bouton->SetName(b.Nom);
    bouton->SetParent(PanelCommandes);
    bouton->SetHint(b.Bulle);
    bouton->SetImageParNom(b.Image);
    *b.Bouton = bouton;
  }
  // Hidden here: the e-mail button, and the exclusive mode's panel, which takes what the
  // buttons leave of the toolbar.
  BtnEnvoiEmail->SetVisible(false);
  PanelModeExclusif = CreerPanel(this, PanelCommandes, u"PanelModeExclusif", TAlign::alNone);
  PanelModeExclusif->SetVisible(false);
  PrintBtn->OnClick = [this](TObject* s) { PrintBtnClick(s); };
  BtnSMS->OnClick = [this](TObject* s) { BtnSMSClick(s); };

  PanelSpecial = CreerPanel(this, FPanelCommandes, u"PanelSpecial", TAlign::alRight);
  PanelSpecial->Caption = u"Conseil de classe";
  {
    TFont p = PanelSpecial->Font();
    p.Name = u"Arial";
    p.SetHeight(-16);
    p.Style.Include(TFontStyle::fsBold);
    PanelSpecial->SetFont(p);
  }
  PanelSpecial->SetVisible(false);

  FControleGroupesDeTravail = Construire<TOvControleCollectionAffichage>(this);
  FControleGroupesDeTravail->SetName(u"FControleGroupesDeTravail");
  FControleGroupesDeTravail->SetParent(FPanelCommandes);
  FControleGroupesDeTravail->SetAlign(TAlign::alClient);
  FControleGroupesDeTravail->SetHauteurOnglet(20);
  FControleGroupesDeTravail->Chevauchement = 5;
  FControleGroupesDeTravail->RayonCourbure = 13;
  FControleGroupesDeTravail->MargeTexte = 10;
  FControleGroupesDeTravail->CouleurNonSelectionne = clSilver;
  FControleGroupesDeTravail->Alignement = TAlignment::taRightJustify;

  FControleOngletsEtAffichages = Construire<TOvControleOngletsEtAffichages>(this);
  FControleOngletsEtAffichages->SetName(u"FControleOngletsEtAffichages");
  FControleOngletsEtAffichages->SetParent(this);
  FControleOngletsEtAffichages->SetHauteurOnglet(22);
  // Under the band: aligned controls of the top are placed by their top.
  FControleOngletsEtAffichages->SetBounds(0, EcnPrincipal::HauteurBandeau + 1, 1024,
                                          FControleOngletsEtAffichages->Height());
  FControleOngletsEtAffichages->SetAlign(TAlign::alTop);
  FControleOngletsEtAffichages->Chevauchement = 0;
  FControleOngletsEtAffichages->RayonCourbure = 5;
  FControleOngletsEtAffichages->MargeTexte = 6;
  FControleOngletsEtAffichages->CouleurNonSelectionne = clSilver;

  FPanelAffichage = CreerPanel(this, this, u"FPanelAffichage", TAlign::alClient);
  FPanelAffichage->OnPostResize = [this](TObject* s) { FPanelAffichagePostResize(s); };
  FPanelZoneClient = Construire<TOvSkinPanelArrondi>(this);
  FPanelZoneClient->SetName(u"FPanelZoneClient");
  FPanelZoneClient->SetParent(FPanelAffichage);
  FPanelZoneClient->SetRayonCourbure(8);
  FPanelZoneClient->SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akBasDroit});
  FPanelZoneClient->SetBordure(false);

  FControleGroupesDeTravail->OnQueryPageActivate = [this](TObject* s, TObjetAffichage* n, bool& a) {
    ControleGroupesDeTravailQueryPageActivate(s, n, a);
  };
  FControleGroupesDeTravail->OnPageActivate = [this](TObject* s, TObjetAffichage* n) {
    ControleGroupesDeTravailPageActivate(s, n);
  };
  FControleOngletsEtAffichages->OnAffichageActivate = [this](TObject* s, TObjetAffichage* n) {
    ControleOngletsEtAffichagesAffichageActivate(s, n);
  };
  OnCloseQuery = [this](TFiche*) {
    const bool fermer = FormCloseQuery();
    if (fermer) FormClose();
    return fermer;
  };

  for (const auto& [bouton, commande] : {std::pair{OpenBtn, u"CmdChargerBase"}, std::pair{RechercheBtn, u"Rechercherunebase"},
                                         std::pair{SaveBtn, u"CmdEnregistrer"}})
    bouton->OnClick = [this, nom = commande](TObject*) { ExecuterCommande(nom); };
  ReouvreBtn->OnClick = [this](TObject* s) { ReouvreBtnClick(s); };

  // The engine finds the window's two tab controls.
  if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage())
    moteur->SetControles(FControleOngletsEtAffichages, FControleGroupesDeTravail);
  AbonnerNotifications(true);
  FFiltre = new TFiltre(this);  // owned by the window
  d->installEventFilter(FFiltre);
  // The menus form, made after the window, shows its menus here.
  EcnMenus::TFenetrePrincipale fenetre;
  fenetre.PoserMenu = [this](TOvMainMenu* AMenu) { SetMenuPrincipal(AMenu); };
  fenetre.BoutonConseilDeClasse = [this](bool& AVisible, bool& AEnabled, String& ALibelle) {
    AVisible = BtnConseilDeClasse->Visible();
    AEnabled = BtnConseilDeClasse->Enabled();
    ALibelle = BtnConseilDeClasse->Hint();
    return true;
  };
  EcnMenus::DefinirFenetrePrincipale(std::move(fenetre));
  FPanelAffichagePostResize(FPanelAffichage);
}

TEcranPrincipal::~TEcranPrincipal() {
  FEnDestruction = true;
  EcnMenus::DefinirFenetrePrincipale({});
  if (FFiltre && Dialogue()) Dialogue()->removeEventFilter(FFiltre);
  Detacher();
  SetMenuPrincipal(nullptr);
}

void TEcranPrincipal::Detacher() {
  AbonnerNotifications(false);
  if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
    // The display docked in the client zone goes back to the engine before the zone goes.
    moteur->ChangerAffichage(nullptr, nullptr);
    moteur->SetControles(nullptr, nullptr);
  }
  // The tabs show nodes of the engine's tree, which goes with the engine.
  FControleOngletsEtAffichages->AfficherGroupeDeTravail(nullptr);
  FControleGroupesDeTravail->SetCollectionAffichage(nullptr);
}

TMainMenu* TEcranPrincipal::MenuPrincipal() const { return FFiltre && FFiltre->Barre ? FMenuPrincipal : nullptr; }

void TEcranPrincipal::AmenerAuPremierPlan() {
  QDialog* d = Dialogue();
  if (!d) return;
  // A minimised window comes back as it was (maximised stays maximised).
  if (d->isMinimized()) d->setWindowState((d->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  d->show();
  d->raise();
  d->activateWindow();
}

void TEcranPrincipal::SetMenuPrincipal(TMainMenu* AMenu) {
  if (AMenu && AMenu == MenuPrincipal()) return;
  // A menu already freed took its bar with it.
  if (FFiltre && FFiltre->Barre) FFiltre->Barre->hide();
  FMenuPrincipal = AMenu;
  Integer hauteur = 0;
  QWidget* barre = nullptr;
  if (AMenu) {
    barre = AMenu->Barre();
    if (!barre) {
      barre = AMenu->CreerBarre(FPanelMenuPrincipal->Widget());
      FPanelMenuPrincipal->Widget()->layout()->addWidget(barre);
    }
    AMenu->DisposerBarre();
    barre->show();
    hauteur = barre->height();
  }
  if (FFiltre) FFiltre->Barre = barre;
  if (!FEnDestruction) FPanelMenuPrincipal->SetBounds(0, 0, Width(), hauteur);
}

// ---- Title and toolbar ----

void TEcranPrincipal::MettreAJourTitre() {
  String produit;
  if (const auto information = InformationApplication::GetInformationApplication())
    produit = information->GetTitreApplication();
  const auto& env = EcnPrincipal::Environnement();
  const String utilisateur = env.LibelleUtilisateur ? env.LibelleUtilisateur() : String();
  const bool chargee = ListeNetBases::BaseCourante() == 0 && ListeNetBases::EstNetBaseChargee(0);
  String nom;
  bool modifiee = false;
  if (chargee) {
    if (!ListeNetBases::NomFichierNetBase(0).empty()) nom = ListeNetBases::NomAffichageNetBase(0);
    modifiee = ListeNetBases::EstNetBaseModifiee(0) || VerGestionnaireFichier::GenerationNonEnregistree();
  }
  SetCaption(EcnPrincipal::Titre(produit, utilisateur, chargee, nom, modifiee));
  FControleOngletsEtAffichages->Repeindre();
}

void TEcranPrincipal::MettreAJourBoutons() {
  // The buttons are laid out again when one of them appears or goes.
  const std::vector<TOvFlatBoutonImage*> boutons = {SaveBtn,         PrintBtn,     BtnEnvoiEmail,
                                                    BtnPublipostage, BtnEtiquette, BtnSMS,
                                                    BtnCorrecteur,   BtnConseilDeClasse};
  std::vector<bool> avant;
  for (TOvFlatBoutonImage* b : boutons) avant.push_back(b->Visible());
  CalculerBoutons();
  for (std::size_t i = 0; i < boutons.size(); ++i)
    if (boutons[i]->Visible() != avant[i]) {
      DisposerBoutons();
      break;
    }
}

void TEcranPrincipal::CalculerBoutons() {
  using EcnPrincipal::Demande;
  const auto& env = EcnPrincipal::Environnement();
  PanelModeExclusif->SetVisible(false);
  // A button that runs a menu command is greyed with it while the command has nothing to run.
  const auto commandeDisponible = [](StringView ANom) {
    const TFicheMenus* menus = EcnMenus::FicheMenus();
    if (!menus) return true;  // the window alone (no menus form yet): its own rules
    const TAction* action = menus->Action(ANom);
    return action && static_cast<bool>(action->OnExecute);
  };
  OpenBtn->SetEnabled(commandeDisponible(u"CmdChargerBase"));
  RechercheBtn->SetEnabled(commandeDisponible(u"Rechercherunebase"));
  if (ListeNetBases::BaseCourante() != 0 || !ListeNetBases::EstNetBaseChargee(0)) {
    for (TOvFlatBoutonImage* b :
         {SaveBtn, PrintBtn, BtnEnvoiEmail, BtnPublipostage, BtnEtiquette, BtnSMS, BtnCorrecteur, BtnConseilDeClasse})
      b->SetVisible(false);
    return;
  }
  const bool generation = VerGestionnaireFichier::GenerationNonEnregistree();
  SaveBtn->SetVisible(true);
  SaveBtn->SetEnabled((ListeNetBases::EstNetBaseModifiee(0) || generation) && commandeDisponible(u"CmdEnregistrer"));
  PrintBtn->SetVisible(Demande(env.ImpressionAutorisee, true));
  const IPtr<IDefinitionImpression> impression = TSingletonDictionnaireExtensions::Extension<IDefinitionImpression>();
  PrintBtn->SetEnabled(impression && impression->PeutImprimerAffichageCourant());
  BtnEnvoiEmail->SetVisible(false);
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  const bool conseil = moteur && moteur->EstDansGroupeDeTravail(EcnPrincipal::ConseilDeClasse);
  const Integer code = GroupesDeTravailQuillary::CodeGroupeActif();
  const bool administrateur = Demande(env.AdministrateurConnecte, false);
  const bool inspecteurs = Demande(env.ListeCouranteInspecteurs, false);
  BtnPublipostage->SetVisible(PrintBtn->Visible() && !conseil);
  BtnPublipostage->SetEnabled(!conseil && code == 1 && inspecteurs && administrateur);
  BtnSMS->SetVisible(PrintBtn->Visible() && !conseil);
  BtnSMS->SetEnabled(false);
  BtnEtiquette->SetEnabled(code == 1 && (Demande(env.ListeCouranteEleves, false) || (inspecteurs && administrateur)));
  BtnEtiquette->SetVisible(BtnEtiquette->Enabled() && PrintBtn->Visible() && !conseil);
  // None of the screens that have spell checking is built: the button is never enabled.
  BtnCorrecteur->SetVisible(Demande(env.SaisieAppreciations, false) &&
                            (code == 3 || code == 4 || code == 5 || conseil));
  BtnCorrecteur->SetEnabled(false);
  BtnConseilDeClasse->SetVisible(Demande(env.ModeConseilDeClasse, false));
  BtnConseilDeClasse->SetEnabled(true);
}

void TEcranPrincipal::DisposerBoutons() {
  const std::vector<TOvFlatBoutonImage*> boutons = {OpenBtn,  ReouvreBtn,      RechercheBtn, SaveBtn,
                                                    PrintBtn, BtnEnvoiEmail,   BtnPublipostage, BtnEtiquette,
                                                    BtnSMS,   BtnCorrecteur,   BtnConseilDeClasse};
  std::vector<Integer> largeurs;
  std::vector<bool> visibles;
  for (TOvFlatBoutonImage* b : boutons) {
    largeurs.push_back(b->Width());
    visibles.push_back(b->Visible());
  }
  PanelCommandes->SetBounds(PanelCommandes->BoundsRect().Left, 0, EcnPrincipal::LargeurPanelCommandes,
                            PanelCommandes->Height());
  Integer fin = 0;
  const std::vector<Integer> positions =
      EcnPrincipal::PositionsBoutons(OpenBtn->BoundsRect().Left, largeurs, visibles, fin);
  for (std::size_t i = 0; i < boutons.size(); ++i) {
    if (positions[i] < 0) continue;
    const Integer haut = boutons[i] == BtnCorrecteur ? 3 : 0;
    boutons[i]->SetBounds(positions[i], haut, boutons[i]->Width(), boutons[i]->Height());
  }
  PanelModeExclusif->SetBounds(fin, 0, std::max<Integer>(0, EcnPrincipal::LargeurPanelCommandes - fin),
                               PanelCommandes->Height());
  FPanelMenus->SetBounds(FPanelMenus->BoundsRect().Left, 0, EcnPrincipal::LargeurPanelCommandes,
                         FPanelMenus->Height());
  FControleOngletsEtAffichages->SetVisible(ListeNetBases::EstNetBaseChargee(0));
}

// ---- Form events ----

void TEcranPrincipal::FormShow() {
  MettreAJourBoutons();
  DisposerBoutons();
  FControleOngletsEtAffichages->SetVisible(false);
  MettreAJourTitre();
  FPanelCommandes->SetVisible(true);
  FControleGroupesDeTravail->SetEnabled(false);
  if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage())
    if (TOvGroupesDeTravail* racine = moteur->GetGroupesDeTravail()) {
      TypeChangementsUpdateCollectionAffichage changements;
      racine->Update(changements);
      FControleGroupesDeTravail->SetCollectionAffichage(racine);
    }
}

void TEcranPrincipal::EnregistrerPlacement() {
  ObjRegistre::SauverFenetrePrincipale(this);
}

void TEcranPrincipal::FormResize() {
  if (FEnDestruction) return;
  const auto proprietes = GetProprietesAffichage();
  TProprietes* noeud = proprietes ? proprietes->ProprietesDe(u"EcranPrincipal") : nullptr;
  if (noeud)
    if (const QScreen* ecran = Dialogue()->screen()) {
      const QRect g = ecran->geometry();
      noeud->Affecter(u"MonitorTop", TProprietes::TypeValeurProp::DepuisInteger(g.top()));
      noeud->Affecter(u"MonitorLeft", TProprietes::TypeValeurProp::DepuisInteger(g.left()));
      noeud->Affecter(u"MonitorWidth", TProprietes::TypeValeurProp::DepuisInteger(g.width()));
      noeud->Affecter(u"MonitorHeight", TProprietes::TypeValeurProp::DepuisInteger(g.height()));
    }
  if (!Visible()) return;
  EnregistrerPlacement();
  if (noeud) {
    const TRect r = BoundsRect();
    noeud->Affecter(u"EPTop", TProprietes::TypeValeurProp::DepuisInteger(r.Top));
    noeud->Affecter(u"EPLeft", TProprietes::TypeValeurProp::DepuisInteger(r.Left));
    noeud->Affecter(u"EPWidth", TProprietes::TypeValeurProp::DepuisInteger(r.Width()));
    noeud->Affecter(u"EPHeight", TProprietes::TypeValeurProp::DepuisInteger(r.Height()));
  }
}

bool TEcranPrincipal::FormCloseQuery() {
  EnregistrerPlacement();
  if (TerminerSaisieEnCours(false)) return false;
  // Base 0 loaded: closing only once the base manager closed it, after asking.
  const bool fermer =
      !ListeNetBases::EstNetBaseChargee(0) || TGestionnaireFichier::FermerBaseAvecConfirmation(true, 0);
  if (fermer) Hide();
  return fermer;
}

void TEcranPrincipal::FormClose() {
  Hide();
  SetMenuPrincipal(nullptr);
  if (TApplication* a = ApplicationVcl::Application()) a->Terminate();
}

void TEcranPrincipal::FPanelAffichagePostResize(TObject*) {
  const TRect r = EcnPrincipal::RectangleZoneClient(FPanelAffichage->Width(), FPanelAffichage->Height());
  if (FPanelZoneClient->BoundsRect() == r) return;
  FPanelZoneClient->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  FPanelZoneClientResize();
}

void TEcranPrincipal::FPanelZoneClientResize() {
  if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage())
    if (TOvCompositionAffichage* composition = moteur->GetComposition())
      if (composition->AffichageCourant()) composition->Disposer();
}

// ---- Workspaces and displays ----

void TEcranPrincipal::ControleGroupesDeTravailQueryPageActivate(TObject*, TObjetAffichage*, bool& AActiver) {
  AActiver = true;
}

void TEcranPrincipal::ControleGroupesDeTravailPageActivate(TObject*, TObjetAffichage* AObjetAffichage) {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  if (!moteur || !moteur->GetGroupesDeTravail()) return;
  auto* groupe = dynamic_cast<TGroupeDeTravail*>(AObjetAffichage);
  if (!groupe) return;
  if (const IPtr<IGestionSkin> skin = GetGestionSkin()) {
    skin->SetJeuCouleurs(0, groupe->GetJeuCouleurs());
    FPanelZoneClient->SetOvSkinData(skin->GetSkinData(0));
  }
  FPanelAffichage->Color = groupe->CouleurFond();
  FPanelAffichage->Invalidate();
  FControleOngletsEtAffichages->Repeindre();
  FControleOngletsEtAffichages->AfficherGroupeDeTravail(groupe->Onglets());
}

void TEcranPrincipal::ControleOngletsEtAffichagesAffichageActivate(TObject*, TObjetAffichage* AObjetAffichage) {
  if (TerminerSaisieEnCours(false)) return;
  Messages::PostMessage(this, EcnPrincipal::WM_ACTIVERAFFICHAGE, reinterpret_cast<Int64>(AObjetAffichage));
  Invalidate();
}

void TEcranPrincipal::TraiterMessage(TMessage& AMessage) {
  if (AMessage.Msg != EcnPrincipal::WM_ACTIVERAFFICHAGE) return;
  auto* noeud = reinterpret_cast<TObjetAffichage*>(AMessage.WParam);
  // A display that left the tree meanwhile is not shown.
  if (noeud && !AffichageConnu(noeud)) return;
  WMActiverAffichage(dynamic_cast<TOvAffichage*>(noeud));
}

bool TEcranPrincipal::AffichageConnu(const TObjetAffichage* AAffichage) const {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  TCollectionAffichage* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
  if (!groupes) return false;
  for (Integer g = 0; g < groupes->Nombre(); ++g) {
    TCollectionAffichage* onglets = groupes->Items(g)->Enfants();
    for (Integer o = 0; onglets && o < onglets->Nombre(); ++o) {
      TCollectionAffichage* affichages = onglets->Items(o)->Enfants();
      for (Integer a = 0; affichages && a < affichages->Nombre(); ++a)
        if (affichages->Items(a) == AAffichage) return true;
    }
  }
  return false;
}

void TEcranPrincipal::WMActiverAffichage(TOvAffichage* AAffichage) {
  const bool conseil = AAffichage && AAffichage->IdentifiantGroupeDeTravail() == EcnPrincipal::ConseilDeClasse;
  if (conseil) GroupesDeTravailQuillary::DefinirCodeGroupeActif(13);
  if (const IPtr<IMoteurAffichage> m = GetMoteurAffichage()) m->ChangerAffichage(AAffichage, FPanelZoneClient);
  // The display area takes its workspace's colour, the window's without a display.
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  TObjetAffichage* groupe = AAffichage && moteur && moteur->GetGroupesDeTravail()
                                ? moteur->GetGroupesDeTravail()->Chercher(AAffichage->IdentifiantGroupeDeTravail())
                                : nullptr;
  FPanelAffichage->Color = groupe ? groupe->CouleurFond() : clBtnFace;
  FPanelAffichage->Invalidate();
  MettreAJourPanelSpecial();
}

void TEcranPrincipal::ActiverPremierGroupe() {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  TCollectionAffichage* groupes = moteur ? moteur->GetGroupesDeTravail() : nullptr;
  for (Integer i = 0; groupes && i < groupes->Nombre(); ++i)
    if (TObjetAffichage* g = groupes->Items(i); g->EstDisponible()) {
      FControleGroupesDeTravail->ActiverAdresse(g->Identifiant(), true);
      return;
    }
}

void TEcranPrincipal::MettreAJourPanelSpecial() {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  const bool conseil = moteur && moteur->EstDansGroupeDeTravail(EcnPrincipal::ConseilDeClasse);
  if (conseil) {
    if (TObjetAffichage* groupe = moteur->GetGroupesDeTravail()->Chercher(EcnPrincipal::ConseilDeClasse)) {
      TFont p = PanelSpecial->Font();
      p.Color = groupe->CouleurSelection();
      PanelSpecial->SetFont(p);
    }
    TCanvas mesure(nullptr);
    mesure.Font = PanelSpecial->Font();
    PanelSpecial->SetBounds(PanelSpecial->BoundsRect().Left, 0, mesure.TextWidth(PanelSpecial->Caption) + 20,
                            EcnPrincipal::HauteurBandeau);
  }
  PanelSpecial->SetVisible(conseil);
  FControleGroupesDeTravail->SetVisible(!conseil);
}

// ---- The list of open bases ----

void TEcranPrincipal::AbonnerNotifications(bool AAbonner) {
  if (AAbonner == FAbonne) return;
  FAbonne = AAbonner;
  TPublisher& publisher = ListeNetBases::ObtenirListeNetBases().GetPublisher();
  const TypeCallbackNotification rappel(this, &TEcranPrincipal::SurEvenementListeBases);
  if (AAbonner) {
    publisher.AbonnerATout(rappel);
    if (ListeNetBases::EstNetBaseAssignee(0)) {
      AbonnerBase(ListeNetBases::ObtenirListeNetBases().GetNetBase(0, nullptr), true);
      if (ListeNetBases::EstNetBaseChargee(0)) MettreAJourTitre();
    }
  } else {
    publisher.Desabonner(TypeCheminEvenement(), rappel);
    AbonnerBase(FBaseAbonnee, false);
  }
}

void TEcranPrincipal::AbonnerBase(TNetBase* ANetBase, bool AAbonner) {
  if (!ANetBase) return;
  if (AAbonner && FBaseAbonnee == ANetBase) return;
  if (AAbonner && FBaseAbonnee) AbonnerBase(FBaseAbonnee, false);
  if (!AAbonner && FBaseAbonnee != ANetBase) return;
  const TEvenementNetBase evenement(this, &TEcranPrincipal::SurEvenementNetBase);
  const TSessionDeTravailChangeEvent session(this, &TEcranPrincipal::SurChangementSession);
  auto& evenementsSession = ANetBase->GetEvenements().Event<TSessionDeTravailChangeEvent>();
  if (AAbonner) {
    ANetBase->EvenementNetBase().Add(evenement);
    evenementsSession.Add(session);
    FBaseAbonnee = ANetBase;
  } else {
    ANetBase->EvenementNetBase().Remove(evenement);
    evenementsSession.Remove(session);
    FBaseAbonnee = nullptr;
  }
}

void TEcranPrincipal::SurEvenementListeBases(TPublisher*, std::span<const String> AChemin, void* AArgument) {
  if (AChemin.empty() || !AArgument) return;
  TypeEvenementListeBase evenement;
  try {
    evenement = TPublisherListeBases::QuelEvenementListeBases(AChemin[0]);
  } catch (const EConvertError&) {
    return;
  }
  TNetBase* base = static_cast<TypeCoupleBaseXiNetBase*>(AArgument)->NetBase;
  if (!base || base->GetNumeroBase() != 0) return;
  if (evenement == TypeEvenementListeBase::ELB_Suppression)
    AbonnerBase(base, false);
  else
    AbonnerBase(base, true);
}

void TEcranPrincipal::SurChangementSession(ISessionDeTravail*) { MettreAJourTitre(); }

void TEcranPrincipal::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  switch (AEvenement) {
    case TypeEvenementNetBase::evt_NomBaseChange:
      MettreAJourTitre();
      break;
    case TypeEvenementNetBase::evt_ChargementBaseChange: {
      const bool chargee = ANetBase && ANetBase->EstChargee();
      if (!chargee) {
        WMActiverAffichage(nullptr);
        if (TFicheMenus* menus = EcnMenus::FicheMenus()) menus->PoserMenu(menus->MenuDebut);
      }
      FControleGroupesDeTravail->SetEnabled(chargee);
      FPanelCommandes->SetVisible(true);
      MettreAJourTitre();
      break;
    }
    case TypeEvenementNetBase::evt_FinLectureBase: {
      if (ANetBase && ANetBase->EstChargee()) {
        if (TFicheMenus* menus = EcnMenus::FicheMenus()) {
          menus->PoserMenu(menus->MenuCharge);
          menus->ActualiserMenuGeneral();
        }
        GroupesDeTravailQuillary::DefinirCodeGroupeActif(0);
        if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
          if (TOvGroupesDeTravail* racine = moteur->GetGroupesDeTravail()) {
            TypeChangementsUpdateCollectionAffichage changements;
            racine->Update(changements);
          }
          FControleGroupesDeTravail->SetEnabled(true);
          FControleGroupesDeTravail->Resynchroniser(true);
          ActiverPremierGroupe();
          moteur->ValiderAdresse();
          if (!moteur->AllerA(u"", true)) {
            if (EcnPrincipal::Demande(EcnPrincipal::Environnement().AutreProfesseurConnecte, false))
              moteur->AllerAAffichage(u"NOTES", u"SAISIECLASSE", u"AFFICHAGESEUL", true);
            else
              moteur->AllerAAffichage(u"DONNEES", u"MATIERE", u"LISTEPRIMAIRE", true);
          }
        }
      }
      FPanelCommandes->SetVisible(true);
      MettreAJourTitre();
      break;
    }
    case TypeEvenementNetBase::evt_DestructionBase:
      // The base goes with its events: nothing left to take off.
      if (ANetBase == FBaseAbonnee) FBaseAbonnee = nullptr;
      break;
    default:
      break;
  }
}

// ---- Toolbar commands ----

void TEcranPrincipal::ExecuterCommande(StringView ANom) {
  if (TerminerSaisieEnCours(false)) return;
  if (TFicheMenus* menus = EcnMenus::FicheMenus())
    if (TAction* action = menus->Action(ANom)) action->Execute();
}

bool TEcranPrincipal::ToucheRaccourci(Word ATouche, TShiftState AShift) {
  TFicheMenus* menus = EcnMenus::FicheMenus();
  return menus && ATouche != 0 && menus->IsShortCut(ShortCut(ATouche, AShift));
}

void TEcranPrincipal::ReouvreBtnClick(TObject*) {
  if (TerminerSaisieEnCours(false)) return;
  TFicheMenus* menus = EcnMenus::FicheMenus();
  if (!menus || !menus->PopupReouvrir) return;
  const TPoint coin = OpenBtn->ClientToScreen(TPoint{0, OpenBtn->Height()});
  menus->PopupReouvrir->Popup(coin.X, coin.Y);
}

void TEcranPrincipal::PrintBtnClick(TObject*) {
  if (TerminerSaisieEnCours(false)) return;
  PrintBtn->SetEnabled(false);
  const IPtr<IDefinitionImpression> impression = TSingletonDictionnaireExtensions::Extension<IDefinitionImpression>();
  const bool imprime = impression && impression->ImprimerAffichageCourant();
  if (!imprime && !TerminerSaisieEnCours(false)) PrintBtn->SetEnabled(true);
}

void TEcranPrincipal::BtnSMSClick(TObject*) {
  if (TerminerSaisieEnCours(false)) return;
  AfficherBoiteMessage(true, u"Vous n'êtes pas autorisé à envoyer des SMS.", u"", gbmInformation,
                       Bouton(bmValider), nullptr);
}

}  // namespace ql
