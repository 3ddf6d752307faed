// The main window over the real display engine, tab controls and list of open bases: the toolbar
// with and without a base, the title, a display button of the strip reaching the engine through
// the window's message once the strip is done, the client zone's place, the placement written
// and read back, the base events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/display/CompositionAffichageClientGraphique.h"
#include "app/display/ImplMoteurAffichage.h"
#include "app/display/ImplProprietesAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvControleOngletsEtAffichages.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/InformationApplication.h"
#include "app/frame/ObjRegistre.h"
#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/stores/SauvegardeurProprietes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "print/definitions/I_DefinitionImpression.h"
#include "print/definitions/I_DefinitionImpressionKel.h"
#include "qt/EnvironnementQt.h"
#include "screens/main/EcnMenus.h"
#include "screens/main/EcnPrincipal.h"
#include "ui/CaptureControle.h"
#include "ui/Contraste.h"
#include "ui/vcl/Canvas.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvSkinPanelArrondi.h"
#include "ui/controls/vclpanel.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/lists/ControleurListe.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Menus.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace EcnPrincipalTests {

TEST(EcnPrincipal, PositionsDesBoutons) {
  // Open, Reopen, Search, Save, Print, E-mail, Mail, Labels, SMS, Spelling, Class council.
  const std::vector<Integer> largeurs = {22, 22, 22, 22, 22, 22, 22, 22, 22, 18, 22};
  const struct {
    std::vector<bool> Visibles;
    std::vector<Integer> Positions;
    Integer Fin;
  } cas[] = {
      // No base: the first three.
      {{true, true, true, false, false, false, false, false, false, false, false},
       {0, 24, 52, -1, -1, -1, -1, -1, -1, -1, -1},
       80},
      // A base: save, print, mail, SMS; the spelling button and the class council apart.
      {{true, true, true, true, true, false, true, false, true, true, true},
       {0, 24, 52, 80, 108, -1, 136, -1, 164, 192, 222},
       250},
      // ReouvreBtn keeps its place two pixels after the first; nothing visible, nothing added.
      {{false, false, false, false, false, false, false, false, false, false, false},
       {0, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1},
       0},
      {{false, true, false, false, false, false, false, false, false, false, false},
       {0, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1},
       30},
  };
  for (const auto& c : cas) {
    Integer fin = -1;
    EXPECT_EQ(EcnPrincipal::PositionsBoutons(0, largeurs, c.Visibles, fin), c.Positions);
    EXPECT_EQ(fin, c.Fin);
  }
  Integer fin = 0;
  EXPECT_EQ(EcnPrincipal::PositionsBoutons(10, {22, 22}, {true, true}, fin), (std::vector<Integer>{10, 34}));
  EXPECT_EQ(fin, 62);
}

TEST(EcnPrincipal, Titres) {
  const struct {
    const Char* Utilisateur;
    bool Chargee;
    const Char* Nom;
    bool Modifiee;
    const Char* Attendu;
  } cas[] = {
      {u"", false, u"", false, u"Quillary"},
      {u"", false, u"notes.vqx", true, u"Quillary"},
      {u"", true, u"", false, u"Quillary - (Sans_Nom)"},
      {u"", true, u"", true, u"Quillary - (Sans_Nom modifié)"},
      {u"", true, u"notes.vqx", true, u"Quillary - (notes.vqx modifié)"},
      {u"M. Durand", true, u"notes.vqx", false, u"Quillary (M. Durand en modification) - (notes.vqx)"},
      {u"M. Durand", false, u"", false, u"Quillary (M. Durand en modification)"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EcnPrincipal::Titre(u"Quillary", c.Utilisateur, c.Chargee, c.Nom, c.Modifiee), c.Attendu);
}

TEST(EcnPrincipal, ZoneClient) {
  EXPECT_EQ(EcnPrincipal::RectangleZoneClient(1000, 600), Rect(8, 0, 992, 592));
  EXPECT_EQ(EcnPrincipal::RectangleZoneClient(10, 5), Rect(8, 0, 8, 0));
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// A display's list and form: they record when the engine docks them, with whether the strip
// was still in its own activation.
bool& StripEnActivation() {
  static bool b = false;
  return b;
}
TOvControleOngletsEtAffichages*& Bandeau() {
  static TOvControleOngletsEtAffichages* b = nullptr;
  return b;
}

class TListeEssai : public TCustomControl, public virtual IAffichageListe {
 public:
  explicit TListeEssai(TComposant* o) : TCustomControl(o) {}
  TControle* Controle() override { return this; }
  Byte GetGenreListe() override { return 3; }
  void Inserer(TControle* p) override {
    if (Bandeau()) StripEnActivation() = Bandeau()->ActivationEnCours();
    Journal().push_back("inserer");
    SetParent(p);
  }
  void Retirer() override { SetParent(nullptr); }
  void Placer(Word, TRect& R) override { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
  void Actualiser() override {}
};

// The display's main form, 500 pixels wide at most.
class TFicheEssai : public TCustomControl, public virtual IAffichage {
 public:
  explicit TFicheEssai(TComposant* o) : TCustomControl(o) {}
  TControle* Controle() override { return this; }
  void Inserer(TControle* p) override { SetParent(p); }
  void Retirer() override { SetParent(nullptr); }
  void Dimensionner(Word, TSize& T) override { T.cx = std::min<Integer>(T.cx, 500); }
  void Placer(Word, TSize& T, TPoint& O) override { SetBounds(O.X, O.Y, T.cx, T.cy); }
  void Actualiser() override {}
};

// The edition's workspaces with a tab and two displays in "DONNEES" and "NOTES", one in
// "CONSEILDECLASSE".
class TRacineEssai : public TGroupesDeTravailQuillary {
 public:
  using TGroupesDeTravailQuillary::TGroupesDeTravailQuillary;
  void Init() override {
    TGroupesDeTravailQuillary::Init();
    const struct {
      const Char* Groupe;
      const Char* Onglet;
      std::vector<const Char*> Affichages;
      TColor Couleur;
    } arbre[] = {{u"DONNEES", u"MATIERE", {u"LISTEPRIMAIRE", u"FICHE"}, 0xA06030},
                 {u"NOTES", u"SAISIECLASSE", {u"AFFICHAGESEUL", u"DETAIL"}, 0x3060A0},
                 {u"CONSEILDECLASSE", u"COMPTERENDU", {u"AFFICHAGESEUL"}, 0x30A060}};
    for (const auto& a : arbre) {
      auto* g = static_cast<TOvGroupeDeTravail*>(Chercher(a.Groupe));
      TJeuxCouleurs j;
      j.CouleurLight = 0xF4F4F4;
      j.CouleurMoyen1 = a.Couleur;
      j.CouleurFoncee = 0x502818;
      g->SetJeuCouleurs(j);
      auto* o = Construire<TOvOnglet>(g->Enfants(), String(a.Onglet));
      o->Libelle = a.Onglet;
      for (const Char* id : a.Affichages) {
        auto* af = Construire<TOvAffichage>(o->Enfants(), String(id));
        af->Libelle = id;
        af->ClasseListePrincipale = &CreerComposant<TListeEssai>;
        af->ClasseFichePrincipale = &CreerComposant<TFicheEssai>;
      }
    }
  }
};

// A work session that opens at the first change.
class TSessionEssai : public TNetSessionDeTravail {
  QL_CLASS(TSessionEssai, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// Makes a school base's tables object and a base object with that session.
class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
 public:
  TInstanciateurEssai() : TObjetInterfacable(true) {}
  void Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) override {
    tables = Construire<TBaseXiVer>(numeroBase);
    base = Construire<TNetBase>(numeroBase, ClasseSessionDeTravail<TSessionEssai>());
  }
  TNetBase* GetNetBasePubliee() override { return nullptr; }
  void PublierNetBase(TNetBase*) override {}
};

// The print-definition service as the window uses it: whether the current display can be
// printed, and its printing.
class TDefinitionImpressionEssai : public TObjetInterfacable, public virtual IDefinitionImpression {
 public:
  TDefinitionImpressionEssai() : TObjetInterfacable(true) {}
  bool Imprimable = false;
  bool Imprime = false;
  int Impressions = 0;
  String ComposerAdresse(const std::vector<String>&) override { return {}; }
  std::vector<String> ScinderAdresse(const String&) override { return {}; }
  bool PeutImprimerAffichageCourant() override { return Imprimable; }
  bool ImprimerAffichageCourant() override {
    ++Impressions;
    return Imprime;
  }
  bool DeclarerCle(const String&) override { return false; }
  bool Imprimer(const std::vector<String>&, TObject*) override { return false; }
  bool ImprimerSpecial(const String&, TObject*) override { return false; }
  void ReinitialiserOptions() override {}
  TProprietes* GetProprietes(const String&) override { return nullptr; }
  bool ImprimanteDisponible() override { return false; }
  TOptionsImpressionCommun& GetOptionsCommunes() override { throw Exception(u"sans options"); }
};

// Puts the double in place of the program's service for a test, and the service back.
struct TImpressionInstallee {
  TImpressionInstallee() : Avant(TSingletonDictionnaireExtensions::GetExtension(IDefinitionImpression::IID)) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(IDefinitionImpression::IID, Service.get());
  }
  ~TImpressionInstallee() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
    if (Avant)
      TSingletonDictionnaireExtensions::AjouterExtension({IDefinitionImpression::IID, IDefinitionImpressionKel::IID},
                                                         Avant.get());
  }
  IPtr<TDefinitionImpressionEssai> Service{Construire<TDefinitionImpressionEssai>()};
  IPtr<IInterface> Avant;
};

// An entry that cannot be ended (the end-of-entry hook reports one still open).
bool SaisieOuverte(bool) { return true; }

template <typename Condition>
bool Attendre(Condition c) {
  QElapsedTimer t;
  t.start();
  while (!c() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return c();
}

void Cliquer(TControle* c) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(3, 3), QPointF(c->Widget()->mapToGlobal(QPoint(3, 3))), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(c->Widget(), &e);
  }
}

class FenetrePrincipale : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    FAnciennePause = TOvControleOngletsEtAffichages::DefinirPause([](Integer) {});
    const IPtr<IInformationApplicationVD> information(Construire<TInformationApplicationVD>(
        u"Quillary", TypeInfoBaseTypeApplication::IBTA_Quillary, u"Quillary", u"MONOPOSTE"));
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationVD::IID},
                                                       static_cast<IInformationApplication*>(information.get()));
    ObjRegistre::InitialiserRegistre(information->GetVersion(), 10);
    const IPtr<IProprietesAffichage> proprietes(Construire<TProprietesAffichage>());
    TSingletonDictionnaireExtensions::AjouterExtension(IProprietesAffichage::IID, proprietes.get());
    // The council workspace's displays are part of the tree these tests walk.
    GroupesDeTravailQuillary::DefinirModeConseilDeClasse(true);
    auto possedee = std::make_unique<TCompositionAffichageClientGraphique>();
    composition = possedee.get();
    moteur = IPtr<IMoteurAffichage>(
        Construire<TMoteurAffichage>(Construire<TRacineEssai>(nullptr), String(), nullptr, std::move(possedee)));
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, moteur.get());
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurEssai>());
    GroupesDeTravailQuillary::DefinirCodeGroupeActif(0);
    essais::Boites().Vider();
    Ressources::DefinirModuleProgramme(
        std::make_unique<TModuleRessourcesDossier>(IncludeTrailingPathDelimiter(Utf8ToString(QL_DOSSIER_IMAGES))));
    ecran = Construire<TEcranPrincipal>(nullptr);
    Bandeau() = ecran->FControleOngletsEtAffichages;
  }
  void TearDown() override {
    Bandeau() = nullptr;
    TObject::Free(ecran);
    ListeNetBases::ObtenirListeNetBases().Vider();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
    EcnPrincipal::DefinirEnvironnement({});
    for (const TGUID& g : {IMoteurAffichage::IID, IProprietesAffichage::IID, IInformationApplication::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(g);
    moteur = nullptr;
    ObjRegistre::LibererRegistre();
    Ressources::DefinirModuleProgramme(nullptr);
    TOvControleOngletsEtAffichages::DefinirPause(std::move(FAnciennePause));
    GroupesDeTravailQuillary::DefinirModeConseilDeClasse(false);
    QApplication::processEvents();
  }

  // Base 0 created (the list publishes it), loaded and read.
  TNetBase* ChargerBase() {
    TNetBase* base = ListeNetBases::ObtenirNetBase(0);
    base->AjouterEtat(15);
    base->EvenementNetBase().Invoquer(base, TypeEvenementNetBase::evt_ChargementBaseChange);
    base->EvenementNetBase().Invoquer(base, TypeEvenementNetBase::evt_FinLectureBase);
    return base;
  }
  std::vector<String> BoutonsVisibles() const {
    std::vector<String> r;
    for (TOvFlatBoutonImage* b :
         {ecran->OpenBtn, ecran->ReouvreBtn, ecran->RechercheBtn, ecran->SaveBtn, ecran->PrintBtn, ecran->BtnEnvoiEmail,
          ecran->BtnPublipostage, ecran->BtnEtiquette, ecran->BtnSMS, ecran->BtnCorrecteur, ecran->BtnConseilDeClasse})
      if (b->Visible()) r.push_back(b->Name());
    return r;
  }
  TOvAffichage* Affichage(const Char* AAdresse) const {
    const std::vector<String> p = TCollectionAffichage::SplitAdresse(AAdresse);
    return static_cast<TOvAffichage*>(
        moteur->GetGroupesDeTravail()->Chercher(p[0])->Enfants()->Chercher(p[1])->Enfants()->Chercher(p[2]));
  }

  TEcranPrincipal* ecran = nullptr;
  IPtr<IMoteurAffichage> moteur;
  TCompositionAffichageClientGraphique* composition = nullptr;

 private:
  TOvControleOngletsEtAffichages::TPause FAnciennePause;
};

TEST_F(FenetrePrincipale, SansBaseLaBarreNOffreQueLOuverture) {
  ecran->Show();
  EXPECT_EQ(BoutonsVisibles(), (std::vector<String>{u"OpenBtn", u"ReouvreBtn", u"RechercheBtn"}));
  EXPECT_FALSE(ecran->FControleOngletsEtAffichages->Visible());
  EXPECT_FALSE(ecran->FControleGroupesDeTravail->Enabled());
  EXPECT_EQ(ecran->Caption(), u"Quillary");
  // The hints and the band's arrangement.
  EXPECT_EQ(ecran->OpenBtn->Hint(), u"Ouvrir");
  EXPECT_EQ(ecran->BtnSMS->Hint(), u"Envoyer un SMS à la sélection");
  EXPECT_EQ(ecran->FPanelCommandeNavigation->Height(), 23);
  EXPECT_EQ(ecran->PanelCommandes->Width(), 285);
  EXPECT_EQ(ecran->FControleGroupesDeTravail->HauteurOnglet(), 20);
  EXPECT_EQ(ecran->FControleOngletsEtAffichages->HauteurOnglet(), 22);
  EXPECT_EQ(ecran->FControleGroupesDeTravail->Alignement, TAlignment::taRightJustify);
  // The pictures' strips give the buttons their size: 22 pixels, the spelling button 18.
  EXPECT_EQ(ecran->OpenBtn->BoundsRect(), Rect(0, 0, 22, 22));
  EXPECT_EQ(ecran->ReouvreBtn->BoundsRect(), Rect(24, 0, 46, 22));
  EXPECT_EQ(ecran->RechercheBtn->BoundsRect(), Rect(52, 0, 74, 22));
  EXPECT_EQ(ecran->BtnCorrecteur->Width(), 18);
  // The band, then the strip under it.
  EXPECT_EQ(ecran->FPanelCommandeNavigation->BoundsRect().Top, ecran->FPanelMenuPrincipal->Height());
  // The workspaces are in the bar, which stays disabled while no base is loaded.
  EXPECT_EQ(ecran->FControleGroupesDeTravail->ListeOnglets().size(), 5u);
}

// Without a base the workspace bar names the workspaces, greyed and readable; the council's
// shows only in council mode.
TEST_F(FenetrePrincipale, SansBaseLesEspacesSontNommesEtGrises) {
  GroupesDeTravailQuillary::DefinirModeConseilDeClasse(false);
  ecran->SetBounds(0, 0, 1280, 800);
  ecran->Show();
  TOvControleCollectionAffichage* barre = ecran->FControleGroupesDeTravail;
  std::vector<String> libelles;
  for (TGraphicTab* t : barre->ListeOnglets()) {
    libelles.push_back(t->Caption);
    EXPECT_FALSE(t->Enabled()) << StringToUtf8(t->Caption);
  }
  std::sort(libelles.begin(), libelles.end());
  EXPECT_EQ(libelles, (std::vector<String>{u"Bulletins", u"Notes", u"Ressources", u"Résultats"}));
  EXPECT_EQ(barre->OngletParIdentifiant(u"CONSEILDECLASSE"), nullptr);
  const QImage image = barre->Widget()->grab().toImage();
  essais::EnregistrerCapture(*barre, "barre_des_espaces_sans_base");
  for (TGraphicTab* t : barre->ListeOnglets()) {
    TCanvas mesure(nullptr);
    mesure.Font = barre->Font();
    TPoint p;
    t->PositionTexte(p);
    const TRect r = t->BoundsRect();
    essais::AttendreLisible(image, QRect(r.Left + p.X, r.Top + p.Y, mesure.TextWidth(t->Caption), mesure.TextHeight(u"Wg")),
                            "workspace tab " + StringToUtf8(t->Caption));
  }
  // A base loaded: the same workspaces, enabled.
  ChargerBase();
  for (TGraphicTab* t : barre->ListeOnglets()) EXPECT_TRUE(t->Enabled()) << StringToUtf8(t->Caption);
  EXPECT_EQ(barre->ListeOnglets().size(), 4u);
}

TEST_F(FenetrePrincipale, AvecUneBaseLaBarreEtLeTitreLaSuivent) {
  ecran->Show();
  TNetBase* base = ChargerBase();
  // The idle refresh: the buttons that appear are laid out.
  ecran->MettreAJourBoutons();
  EXPECT_EQ(BoutonsVisibles(), (std::vector<String>{u"OpenBtn", u"ReouvreBtn", u"RechercheBtn", u"SaveBtn",
                                                     u"PrintBtn", u"BtnPublipostage", u"BtnSMS"}));
  EXPECT_FALSE(ecran->SaveBtn->Enabled());
  EXPECT_FALSE(ecran->PrintBtn->Enabled());
  EXPECT_FALSE(ecran->BtnSMS->Enabled());
  EXPECT_TRUE(ecran->FControleOngletsEtAffichages->Visible());
  EXPECT_EQ(ecran->FControleOngletsEtAffichages->BoundsRect().Top, ecran->FPanelCommandeNavigation->BoundsRect().Bottom);
  EXPECT_EQ(ecran->FPanelAffichage->BoundsRect().Top, ecran->FControleOngletsEtAffichages->BoundsRect().Bottom);
  EXPECT_EQ(ecran->PrintBtn->BoundsRect().Left, 108);
  EXPECT_TRUE(ecran->FControleGroupesDeTravail->Enabled());
  EXPECT_EQ(ecran->Caption(), u"Quillary - (Sans_Nom)");
  // A name, then a change: the title follows the base's events and its work session.
  base->SetNomFichier(u"/donnees/notes.vqx");
  EXPECT_EQ(ecran->Caption(), u"Quillary - (notes.vqx)");
  base->Ouvrir();
  EXPECT_EQ(ecran->Caption(), u"Quillary - (notes.vqx modifié)");
  ecran->MettreAJourBoutons();
  EXPECT_TRUE(ecran->SaveBtn->Enabled());
  // The edition's base-file manager gives the base the displayed name of its file once it is
  // read, and has the title written again.
  base->SetNomAffiche(u"Classe4B.vqx");
  ecran->MettreAJourTitre();
  EXPECT_EQ(ecran->Caption(), u"Quillary - (Classe4B.vqx modifié)");

  // What the layers above decide: labels for the pupils' list in "DONNEES", the spelling button
  // for who enters appreciations in "NOTES", no printing at all.
  EcnPrincipal::TEnvironnement env;
  env.SaisieAppreciations = [] { return true; };
  env.ListeCouranteEleves = [] { return true; };
  env.ImpressionAutorisee = [] { return false; };
  EcnPrincipal::DefinirEnvironnement(env);
  GroupesDeTravailQuillary::DefinirCodeGroupeActif(1);
  ecran->MettreAJourBoutons();
  EXPECT_EQ(BoutonsVisibles(), (std::vector<String>{u"OpenBtn", u"ReouvreBtn", u"RechercheBtn", u"SaveBtn"}));
  env.ImpressionAutorisee = nullptr;
  EcnPrincipal::DefinirEnvironnement(env);
  const TImpressionInstallee impression;
  impression.Service->Imprimable = true;
  ecran->MettreAJourBoutons();
  EXPECT_TRUE(ecran->BtnEtiquette->Visible());
  EXPECT_TRUE(ecran->PrintBtn->Enabled());
  EXPECT_FALSE(ecran->BtnCorrecteur->Visible());
  GroupesDeTravailQuillary::DefinirCodeGroupeActif(3);
  ecran->MettreAJourBoutons();
  EXPECT_FALSE(ecran->BtnEtiquette->Visible());
  EXPECT_TRUE(ecran->BtnCorrecteur->Visible());
  EXPECT_FALSE(ecran->BtnCorrecteur->Enabled());

  // Closed: back to the three buttons, the bar disabled, the title without the base.
  base->RetirerEtat(15);
  base->EvenementNetBase().Invoquer(base, TypeEvenementNetBase::evt_ChargementBaseChange);
  ecran->MettreAJourBoutons();
  EXPECT_EQ(BoutonsVisibles(), (std::vector<String>{u"OpenBtn", u"ReouvreBtn", u"RechercheBtn"}));
  EXPECT_FALSE(ecran->FControleGroupesDeTravail->Enabled());
  EXPECT_EQ(ecran->Caption(), u"Quillary");
  // The user's part of the title.
  env = {};
  env.LibelleUtilisateur = [] { return String(u"M. Durand"); };
  EcnPrincipal::DefinirEnvironnement(env);
  ecran->MettreAJourTitre();
  EXPECT_EQ(ecran->Caption(), u"Quillary (M. Durand en modification)");
}

TEST_F(FenetrePrincipale, SeuleLaBaseZeroEstSuivie) {
  ecran->Show();
  // Another base number: its events do not reach the window.
  TNetBase* autre = ListeNetBases::ObtenirNetBase(1);
  autre->AjouterEtat(15);
  autre->EvenementNetBase().Invoquer(autre, TypeEvenementNetBase::evt_FinLectureBase);
  EXPECT_EQ(ecran->Caption(), u"Quillary");
  EXPECT_FALSE(ecran->FControleGroupesDeTravail->Enabled());
  TNetBase* base = ChargerBase();
  EXPECT_EQ(ecran->Caption(), u"Quillary - (Sans_Nom)");
  // Suspended, then subscribed again: retitled at once.
  ecran->AbonnerNotifications(false);
  base->SetNomFichier(u"/donnees/notes.vqx");
  EXPECT_EQ(ecran->Caption(), u"Quillary - (Sans_Nom)");
  ecran->AbonnerNotifications(true);
  EXPECT_EQ(ecran->Caption(), u"Quillary - (notes.vqx)");
  // Base 0 freed, then a new one: the window follows the new one only.
  ListeNetBases::LibererNetBase(0);
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
  ChargerBase();
  EXPECT_EQ(ecran->Caption(), u"Quillary - (Sans_Nom)");
  // Detached at the application's end: nothing followed, no tabs left.
  ecran->Detacher();
  EXPECT_EQ(ecran->FControleGroupesDeTravail->CollectionAffichage(), nullptr);
  TNetBase* nouvelle = ListeNetBases::ObtenirNetBase(0);
  nouvelle->SetNomFichier(u"/donnees/autre.vqx");
  EXPECT_EQ(ecran->Caption(), u"Quillary - (Sans_Nom)");
}

TEST_F(FenetrePrincipale, UnBoutonDuBandeauAtteintLeMoteurParLeMessage) {
  ecran->Dialogue()->resize(1100, 700);
  ecran->Show();
  ChargerBase();
  // Loading took the first workspace and the initial display.
  ASSERT_TRUE(Attendre([&] { return composition->AffichageCourant() != nullptr; }));
  EXPECT_EQ(composition->AffichageCourant(), Affichage(u"DONNEES.MATIERE.LISTEPRIMAIRE"));
  EXPECT_EQ(ecran->FPanelAffichage->Color, TColor(0xA06030));

  // The strip's other display: the strip finishes, then the message comes and the engine docks
  // the display in the client zone.
  TOvAffichage* fiche = Affichage(u"DONNEES.MATIERE.FICHE");
  TOvFlatBoutonImageOptim* bouton = ecran->FControleOngletsEtAffichages->BoutonDe(fiche);
  ASSERT_NE(bouton, nullptr);
  Journal().clear();
  StripEnActivation() = true;
  Cliquer(bouton);
  EXPECT_NE(composition->AffichageCourant(), fiche);
  EXPECT_TRUE(Journal().empty());
  ASSERT_TRUE(Attendre([&] { return composition->AffichageCourant() == fiche; }));
  EXPECT_FALSE(StripEnActivation());
  EXPECT_EQ(moteur->GetAdresse(), u"DONNEES.MATIERE.FICHE");
  TControle* panneau = nullptr;
  for (TControle* c : ecran->FPanelZoneClient->Controls())
    if (c->Name() == u"FPanelZoneClientDyn") panneau = c;
  ASSERT_NE(panneau, nullptr);
  EXPECT_TRUE(panneau->Visible());
  EXPECT_FALSE(ecran->PanelSpecial->Visible());
  EXPECT_TRUE(ecran->FControleGroupesDeTravail->Visible());
  ecran->MettreAJourBoutons();
  essais::EnregistrerCapture(*ecran, "fenetre_principale");

  // A display of the class council: its code, the special caption in place of the workspaces.
  ecran->WMActiverAffichage(Affichage(u"CONSEILDECLASSE.COMPTERENDU.AFFICHAGESEUL"));
  EXPECT_EQ(GroupesDeTravailQuillary::CodeGroupeActif(), 13);
  EXPECT_TRUE(ecran->PanelSpecial->Visible());
  EXPECT_EQ(ecran->PanelSpecial->Caption, u"Conseil de classe");
  EXPECT_FALSE(ecran->FControleGroupesDeTravail->Visible());
  // A posted display that is not in the tree is dropped.
  auto* etranger = Construire<TOvAffichage>(nullptr, u"AILLEURS");
  Messages::SendMessage(ecran, EcnPrincipal::WM_ACTIVERAFFICHAGE, reinterpret_cast<Int64>(etranger));
  TObject::Free(etranger);
  EXPECT_EQ(composition->AffichageCourant(), Affichage(u"CONSEILDECLASSE.COMPTERENDU.AFFICHAGESEUL"));
  // No display: the window's colour, the bar back.
  ecran->WMActiverAffichage(nullptr);
  EXPECT_EQ(composition->AffichageCourant(), nullptr);
  EXPECT_EQ(ecran->FPanelAffichage->Color, clBtnFace);
  EXPECT_TRUE(ecran->FControleGroupesDeTravail->Visible());
}

TEST_F(FenetrePrincipale, UnAutreProfesseurArriveSurLaSaisieDesNotes) {
  EcnPrincipal::TEnvironnement env;
  env.AutreProfesseurConnecte = [] { return true; };
  EcnPrincipal::DefinirEnvironnement(env);
  ecran->Show();
  ChargerBase();
  ASSERT_TRUE(Attendre([&] { return composition->AffichageCourant() != nullptr; }));
  EXPECT_EQ(composition->AffichageCourant(), Affichage(u"NOTES.SAISIECLASSE.AFFICHAGESEUL"));
  EXPECT_EQ(ecran->FPanelAffichage->Color, TColor(0x3060A0));
  // Loaded again with the address kept: the engine goes back where the user was.
  ecran->WMActiverAffichage(Affichage(u"DONNEES.MATIERE.FICHE"));
  moteur->ChangerAffichage(nullptr, nullptr);  // the display closed: its address kept
  EcnPrincipal::DefinirEnvironnement({});
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  base->EvenementNetBase().Invoquer(base, TypeEvenementNetBase::evt_FinLectureBase);
  ASSERT_TRUE(Attendre([&] { return composition->AffichageCourant() == Affichage(u"DONNEES.MATIERE.FICHE"); }));
}

TEST_F(FenetrePrincipale, LaZoneClientSuitLePanneauDAffichage) {
  ecran->Show();
  ecran->Dialogue()->resize(900, 650);
  ASSERT_TRUE(Attendre([&] { return ecran->Width() == 900; }));
  const TRect affichage = ecran->FPanelAffichage->BoundsRect();
  EXPECT_EQ(ecran->FPanelZoneClient->BoundsRect(),
            Rect(8, 0, affichage.Width() - 8, affichage.Height() - 8));
  // Rounded lower corners of radius 8, no border.
  EXPECT_EQ(ecran->FPanelZoneClient->GetRayonCourbure(), 8);
  EXPECT_FALSE(ecran->FPanelZoneClient->GetBordure());
  // A display shown: the composition lays it out again at each new size.
  ChargerBase();
  ASSERT_TRUE(Attendre([&] { return composition->AffichageCourant() != nullptr; }));
  ecran->Dialogue()->resize(1300, 900);
  ASSERT_TRUE(Attendre([&] { return ecran->Width() == 1300; }));
  const TRect zone = ecran->FPanelZoneClient->BoundsRect();
  EXPECT_EQ(zone.Width(), ecran->FPanelAffichage->Width() - 16);
  EXPECT_EQ(OvCompositionAffichage::NiveauxTaille().NiveauLargeur,
            CompositionAffichageClientGraphique::NiveauLargeur(zone.Width()));
}

TEST_F(FenetrePrincipale, LePlacementEstEcritPuisRelu) {
  ecran->Show();
  ecran->Dialogue()->setGeometry(40, 50, 800, 600);
  ASSERT_TRUE(Attendre([&] { return ecran->Width() == 800; }));
  String valeur;
  const String clef = ObjRegistre::RacineSession() + u"Main Window";
  const auto lire = [&](const Char* nom) {
    ObjRegistre::RegistreSession()->LireUserClef(clef, nom, valeur);
    return valeur;
  };
  EXPECT_EQ(lire(u"FullSize"), u"0");
  EXPECT_EQ(lire(u"Width"), u"800");
  EXPECT_EQ(lire(u"Height"), u"600");
  TProprietes* noeud = GetProprietesAffichage()->ProprietesDe(u"EcranPrincipal");
  EXPECT_EQ(noeud->Get(u"EPWidth", Integer(0)), 800);
  EXPECT_EQ(noeud->Get(u"EPHeight", Integer(0)), 600);
  EXPECT_GT(noeud->Get(u"MonitorWidth", Integer(0)), 0);
  // Another window takes the place back.
  auto* autre = Construire<TEcranPrincipal>(nullptr);
  ObjRegistre::RestaurerFenetrePrincipale(autre);
  EXPECT_EQ(autre->Width(), 800);
  EXPECT_EQ(autre->Height(), 600);
  TObject::Free(autre);
}

TEST_F(FenetrePrincipale, LesEvenementsDeLaBaseChangentLaBarreDeMenus) {
  // The menus form, made after the window, shows its start menu there.
  auto* menus = static_cast<TFicheMenus*>(TFicheMenus::Creer(nullptr));
  ASSERT_EQ(ecran->MenuPrincipal(), menus->MenuDebut);
  EXPECT_GT(ecran->FPanelMenuPrincipal->Height(), 0);
  ecran->Show();
  EXPECT_EQ(ecran->FPanelCommandeNavigation->BoundsRect().Top, ecran->FPanelMenuPrincipal->Height());
  TNetBase* base = ChargerBase();
  EXPECT_EQ(ecran->MenuPrincipal(), menus->MenuCharge);
  EXPECT_EQ(menus->MenuCourant(), menus->MenuCharge);
  EXPECT_TRUE(menus->MenuCharge->Barre()->isVisible());
  EXPECT_FALSE(menus->MenuDebut->Barre()->isVisible());
  // The toolbar's open, search and save buttons run the form's commands (save once there is
  // something to save).
  std::vector<std::string> commandes;
  for (const Char* nom : {u"CmdChargerBase", u"Rechercherunebase", u"CmdEnregistrer"})
    menus->Action(nom)->OnExecute = [&commandes, nom](TObject*) { commandes.push_back(StringToUtf8(nom)); };
  base->Ouvrir();
  ecran->MettreAJourBoutons();
  menus->ActualiserMenuGeneral();  // the idle refresh
  for (TControle* bouton : {ecran->OpenBtn, ecran->RechercheBtn, ecran->SaveBtn}) Cliquer(bouton);
  EXPECT_EQ(commandes, (std::vector<std::string>{"CmdChargerBase", "Rechercherunebase", "CmdEnregistrer"}));
  // While an entry cannot be ended, a click does nothing.
  const auto crochet = SaisieEnCours::DefinirCrochet(&SaisieOuverte);
  for (TControle* bouton : {ecran->OpenBtn, ecran->RechercheBtn, ecran->SaveBtn}) Cliquer(bouton);
  SaisieEnCours::DefinirCrochet(crochet);
  EXPECT_EQ(commandes.size(), 3u);

  // A change of name only retitles.
  base->EvenementNetBase().Invoquer(base, TypeEvenementNetBase::evt_NomBaseChange);
  EXPECT_EQ(ecran->MenuPrincipal(), menus->MenuCharge);
  base->RetirerEtat(15);
  base->EvenementNetBase().Invoquer(base, TypeEvenementNetBase::evt_ChargementBaseChange);
  EXPECT_EQ(ecran->MenuPrincipal(), menus->MenuDebut);
  EXPECT_TRUE(menus->MenuDebut->Barre()->isVisible());
  EXPECT_FALSE(menus->MenuCharge->Barre()->isVisible());

  // The form goes first (it was made after the window): its bar with it, the window keeps none.
  TObject::Free(menus);
  EXPECT_EQ(ecran->MenuPrincipal(), nullptr);
  ecran->SetMenuPrincipal(nullptr);
  EXPECT_EQ(ecran->FPanelMenuPrincipal->Height(), 0);
}

TEST_F(FenetrePrincipale, LesTouchesDeLaFenetreAtteignentLeMenuAffiche) {
  auto* menus = static_cast<TFicheMenus*>(TFicheMenus::Creer(nullptr));
  std::vector<std::string> commandes;
  for (const Char* nom : {u"Chargerunebase1", u"CmdChargerBase"})
    menus->Action(nom)->OnExecute = [&commandes, nom](TObject*) { commandes.push_back(StringToUtf8(nom)); };
  ecran->Show();
  const auto taper = [&](int cle, Qt::KeyboardModifiers modificateurs) {
    QKeyEvent e(QEvent::KeyPress, cle, modificateurs);
    QApplication::sendEvent(ecran->Dialogue(), &e);
    return e.isAccepted();
  };
  // Ctrl+O: the start menu's command, then the base menu's once a base is loaded.
  taper(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(commandes, (std::vector<std::string>{"Chargerunebase1"}));
  ChargerBase();
  taper(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(commandes, (std::vector<std::string>{"Chargerunebase1", "CmdChargerBase"}));
  // A key that is no short-cut runs nothing; Escape does not close the window.
  taper(Qt::Key_O, Qt::NoModifier);
  taper(Qt::Key_Escape, Qt::NoModifier);
  EXPECT_EQ(commandes.size(), 2u);
  EXPECT_TRUE(ecran->Dialogue()->isVisible());
  TObject::Free(menus);
}

TEST_F(FenetrePrincipale, RouvrirDerouleLesFichiersRecentsSousLOuverture) {
  auto* menus = static_cast<TFicheMenus*>(TFicheMenus::Creer(nullptr));
  TPopupMenu* montre = nullptr;
  TPoint point{-1, -1};
  const Menus::TAffichageMenu avant = Menus::DefinirAffichage([&](TPopupMenu& m, Integer x, Integer y) -> TMenuItem* {
    montre = &m;
    point = TPoint{x, y};
    return nullptr;
  });
  ecran->Show();
  Cliquer(ecran->ReouvreBtn);
  Menus::DefinirAffichage(avant);
  EXPECT_EQ(montre, menus->PopupReouvrir);
  EXPECT_EQ(point, ecran->OpenBtn->ClientToScreen(TPoint{0, ecran->OpenBtn->Height()}));
  TObject::Free(menus);
}

TEST_F(FenetrePrincipale, FermerLaFenetreFermeLaBaseApresConfirmation) {
  ecran->Show();
  TNetBase* base = ChargerBase();
  base->Ouvrir();  // changes not saved
  std::deque<Integer> reponses{IDCANCEL, IDNO};
  std::vector<String> textes;
  const TProcAfficherBoiteMessage avant = ProcAfficherBoiteMessage;
  ProcAfficherBoiteMessage = [&](bool, StringView texte, StringView, GenreBoiteMessage, BoutonsMessage, TControle*,
                                 bool) {
    textes.emplace_back(texte);
    const Integer r = reponses.front();
    reponses.pop_front();
    return r;
  };
  // An entry in progress keeps the window open, without a question.
  const auto crochet = SaisieEnCours::DefinirCrochet(&SaisieOuverte);
  ecran->Close();
  SaisieEnCours::DefinirCrochet(crochet);
  EXPECT_TRUE(ecran->Dialogue()->isVisible());
  EXPECT_TRUE(textes.empty());
  // Cancelled: the base stays, the window too.
  ecran->Close();
  EXPECT_TRUE(ecran->Dialogue()->isVisible());
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  // Not saved: the base is closed and freed, the window closes and leaves its menu bar.
  ecran->Close();
  ProcAfficherBoiteMessage = avant;
  EXPECT_FALSE(ecran->Dialogue()->isVisible());
  EXPECT_FALSE(ListeNetBases::EstNetBaseAssignee(0));
  EXPECT_EQ(textes, (std::vector<String>(2, u"Voulez-vous enregistrer les modifications ?")));
  EXPECT_EQ(ecran->MenuPrincipal(), nullptr);
  // The placement was written.
  String valeur;
  ObjRegistre::RegistreSession()->LireUserClef(ObjRegistre::RacineSession() + u"Main Window", u"FullSize", valeur);
  EXPECT_EQ(valeur, u"0");
}

TEST_F(FenetrePrincipale, LesSMSNeSontPasAutorises) {
  std::vector<String> textes;
  const TProcAfficherBoiteMessage avant = ProcAfficherBoiteMessage;
  ProcAfficherBoiteMessage = [&](bool, StringView texte, StringView, GenreBoiteMessage, BoutonsMessage, TControle*,
                                 bool) {
    textes.emplace_back(texte);
    return 1;
  };
  ecran->BtnSMSClick(nullptr);
  ProcAfficherBoiteMessage = avant;
  EXPECT_EQ(textes, (std::vector<String>{u"Vous n'êtes pas autorisé à envoyer des SMS."}));
}

TEST_F(FenetrePrincipale, ImprimerRendLeBoutonQuandRienNEstImprime) {
  const TImpressionInstallee impression;
  ecran->PrintBtnClick(nullptr);
  EXPECT_EQ(impression.Service->Impressions, 1);
  EXPECT_TRUE(ecran->PrintBtn->Enabled());
  impression.Service->Imprime = true;
  ecran->PrintBtnClick(nullptr);
  EXPECT_EQ(impression.Service->Impressions, 2);
  EXPECT_FALSE(ecran->PrintBtn->Enabled());
  // An entry still open: nothing printed.
  const auto crochet = SaisieEnCours::DefinirCrochet(&SaisieOuverte);
  ecran->PrintBtnClick(nullptr);
  SaisieEnCours::DefinirCrochet(crochet);
  EXPECT_EQ(impression.Service->Impressions, 2);
}

}  // namespace EcnPrincipalTests
}  // namespace ql
