// The application chain with a scripted class-library application: registrations, the run's
// error handling, the started event, the single-instance rule and the per-user folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/display/CompositionAffichageClientGraphique.h"
#include "app/display/I_GestionUtilisateurConnecte.h"
#include "app/display/I_MoteurAffichage.h"
#include "app/display/I_ProprietesAffichage.h"
#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/VerGestionMenuContextuelListe.h"
#include "app/frame/ApplicationQuillary.h"
#include "app/frame/CmdLine.h"
#include "app/frame/I_FichesPrincipales.h"
#include "app/frame/InformationApplication.h"
#include "app/frame/InstanceUnique.h"
#include "app/frame/LocalisationPersistancePhoto.h"
#include "app/frame/ObjRegistre.h"
#include "app/frame/OvRegistre.h"
#include "app/frame/PersistanceParametresApplicatif.h"
#include "app/frame/ServiceNTOrvane.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "database/base/BaseXiVer.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/tables/XiObj.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/I_JournauxEvenements.h"
#include "foundation/core/I_ModeCommit.h"
#include "foundation/values/Erreur.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Systeme.h"
#include "qt/EnvironnementQt.h"
#include "tests/app/frame/EcranPrincipalEssai.h"
#include "ui/dialogs/I_MonsieurFiche.h"
#include "ui/dialogs/OvFicParametrageOrvane.h"
#include "ui/lists/Fantome.h"
#include "ui/lists/TymStringList.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Curseurs.h"
#include "ui/vcl/Ressources.h"

#include <QImage>

namespace ql {
namespace {

// Handles a fixed number of turns, running a step at each.
class TApplicationScriptee : public TApplication {
 public:
  int Tours = 0;
  int Limite = 3;
  std::function<void(int)> AChaqueTour;
  void HandleMessage() override {
    ++Tours;
    if (AChaqueTour) AChaqueTour(Tours);
    if (Tours >= Limite) Terminate();
  }
};

class TApplicationEssai : public TApplicationQuillary {
 public:
  std::function<void()> AuDemarrage;
  int Demarrees = 0;
  void Demarrer() override {
    TApplicationQuillary::Demarrer();
    if (AuDemarrage) AuDemarrage();
  }
  void SurDemarree(TObject*) {
    ++Demarrees;
    throw Exception(u"un gestionnaire qui échoue");
  }
};

using essais::TEcranEssai;

class ChaineApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    FAnciensConstructeurs = FichesPrincipales::Definir(
        {[](TComposant* o) -> IEcranPrincipal* { return Construire<TEcranEssai>(o); },
         [this](TComposant* o) {
           menus = Construire<TFiche>(o);
           return menus;
         },
         [this] { ++menusActualises; }});
    const std::string tmp = ::testing::TempDir() + "chaine";
    std::filesystem::create_directories(tmp);
    setenv("XDG_DATA_HOME", tmp.c_str(), 1);
    InstanceUnique::DefinirDossierExecution(Utf8ToString(tmp));
    ApplicationVcl::Definir(&bibliotheque);
    essais::Boites().Vider();
    application = Construire<TApplicationEssai>();
  }
  void TearDown() override {
    TObject::Free(application);
    ApplicationVcl::Definir(nullptr);
    InstanceUnique::LibererPlaces();
    InstanceUnique::DefinirDossierExecution(String());
    FichesPrincipales::Definir(std::move(FAnciensConstructeurs));
  }
  template <typename I>
  bool Enregistre() {
    return TSingletonDictionnaireExtensions::GetExtension(I::IID) != nullptr;
  }

  TApplicationScriptee bibliotheque;
  TApplicationEssai* application;
  TFiche* menus = nullptr;
  int menusActualises = 0;

 private:
  FichesPrincipales::TConstructeurs FAnciensConstructeurs;
};

// The rights rules read the registered manager while the program runs; before any base teacher 1,
// the owner, is connected.
TEST_F(ChaineApplication, LeDemarrageBrancheLUtilisateurConnecte) {
  VerUtilisateurConnecte::Reinitialiser();
  ASSERT_EQ(VerUtilisateurConnecte::GetNumeroUtilisateurConnecte(), 0u);
  application->Initialiser();
  application->Demarrer();
  EXPECT_NE(VerUtilisateurConnecte::Source(), nullptr);
  EXPECT_EQ(VerUtilisateurConnecte::GetNumeroUtilisateurConnecte(), 1u);
  EXPECT_TRUE(VerUtilisateurConnecte::UnProfesseurEstConnecte());
  EXPECT_TRUE(VerUtilisateurConnecte::LUtilisateurEstLeProprietaire());
  EXPECT_FALSE(VerUtilisateurConnecte::UnAutreProfesseurEstConnecte());
  EXPECT_FALSE(VerUtilisateurConnecte::ModeConsultation());
  GetGestionUtilisateurConnecte()->SetEtat(2, false, 0, 0);
  EXPECT_TRUE(VerUtilisateurConnecte::ModeConsultation());
  application->Terminer();
  EXPECT_EQ(VerUtilisateurConnecte::Source(), nullptr);
  VerUtilisateurConnecte::Reinitialiser();
}

TEST_F(ChaineApplication, SeulsLePremierInitialiserEtLeDernierTerminerAgissent) {
  application->TApplicationOrvane::Initialiser();
  application->TApplicationOrvane::Initialiser();
  EXPECT_EQ(application->ProfondeurInitialisation(), 2);
  EXPECT_TRUE(bibliotheque.OnIdle);
  application->TApplicationOrvane::Terminer();
  EXPECT_TRUE(bibliotheque.OnIdle);
  application->TApplicationOrvane::Terminer();
  EXPECT_EQ(application->ProfondeurInitialisation(), 0);
  EXPECT_FALSE(bibliotheque.OnIdle);
}

TEST_F(ChaineApplication, EnregistrementsPuisRetraits) {
  application->Initialiser();
  application->Demarrer();
  EXPECT_TRUE(Enregistre<IJournauxEvenements>());
  EXPECT_TRUE(Enregistre<IProprietesAffichage>());
  EXPECT_TRUE(Enregistre<IGestionUtilisateurConnecte>());
  EXPECT_TRUE(Enregistre<IMoteurAffichage>());
  // The main engine lays the window out with the graphic client's composition.
  EXPECT_NE(GetCompositionAffichageClientGraphique(), nullptr);
  EXPECT_TRUE(Enregistre<IMoteurAffichageParametre>());
  EXPECT_TRUE(Enregistre<IModeCommit>());
  // The main forms come from the constructors the screens install: the window, then the menus.
  ASSERT_NE(application->EcranPrincipal(), nullptr);
  EXPECT_EQ(bibliotheque.MainForm(), application->EcranPrincipal()->Fiche());
  EXPECT_EQ(application->FicheMenus(), menus);
  ASSERT_EQ(bibliotheque.ComponentCount(), 2);
  EXPECT_EQ(bibliotheque.Components(0), application->EcranPrincipal()->Fiche());
  EXPECT_EQ(bibliotheque.Components(1), menus);
  // The window's display font size went to the display properties (12: large fonts).
  EXPECT_TRUE(GetProprietesAffichage()->GetGrandesPolices());
  // The edition's idle handler refreshes the window's commands and the menus.
  bool fait = false;
  ASSERT_TRUE(application->OnInactiviteEdition);
  application->OnInactiviteEdition(nullptr, fait);
  EXPECT_EQ(static_cast<TEcranEssai*>(application->EcranPrincipal())->Rafraichissements, 1);
  EXPECT_EQ(menusActualises, 1);
  application->SuspendreNotificationsFenetrePrincipale(true);
  EXPECT_FALSE(static_cast<TEcranEssai*>(application->EcranPrincipal())->Abonne);
  application->SuspendreNotificationsFenetrePrincipale(false);
  EXPECT_TRUE(static_cast<TEcranEssai*>(application->EcranPrincipal())->Abonne);
  EXPECT_EQ(GetGestionUtilisateurConnecte()->GetModeAcces(), 6);
  EXPECT_EQ(bibliotheque.Icone, u"QUILLARY");
  EXPECT_TRUE(Enregistre<IInformationApplication>());
  EXPECT_TRUE(Enregistre<IInformationApplicationVD>());
  EXPECT_TRUE(Enregistre<ILocalisationPersistancePhoto>());
  EXPECT_TRUE(Enregistre<IPersistanceParametresApplicatif>());
  EXPECT_TRUE(Enregistre<IMonsieurFiche>());
  EXPECT_TRUE(Enregistre<IGestionMenuContextuelListe>());
  EXPECT_EQ(bibliotheque.Title, u"Quillary ");
  EXPECT_EQ(ObjRegistre::RacineSession(), u"Software\\Orvalis\\Quillary\\21.0\\");
  EXPECT_EQ(ObjRegistre::LireValeurSession(u"Chemin Executable"), ExtractFilePath(Systeme::FichierProgramme()));
  application->Terminer();
  EXPECT_FALSE(Enregistre<IInformationApplicationVD>());
  EXPECT_FALSE(Enregistre<ILocalisationPersistancePhoto>());
  EXPECT_FALSE(Enregistre<IPersistanceParametresApplicatif>());
  EXPECT_FALSE(Enregistre<IMonsieurFiche>());
  EXPECT_FALSE(Enregistre<IGestionMenuContextuelListe>());
  EXPECT_EQ(ObjRegistre::LireValeurSession(u"FullSize").empty(), true);
  EXPECT_EQ(application->ProfondeurInitialisation(), 0);
  EXPECT_EQ(bibliotheque.ComponentCount(), 0);
  EXPECT_FALSE(Enregistre<IJournauxEvenements>());
  EXPECT_FALSE(Enregistre<IProprietesAffichage>());
  EXPECT_FALSE(Enregistre<IMoteurAffichage>());
  EXPECT_EQ(GetCompositionAffichageClientGraphique(), nullptr);
  EXPECT_FALSE(Enregistre<IMoteurAffichageParametre>());
  EXPECT_FALSE(Enregistre<IModeCommit>());
  EXPECT_FALSE(bibliotheque.OnIdle);
}

// The graphic client loads the program's cursors from the resources and tells the lists which
// failure means "record deleted meanwhile"; both go when the application ends.
TEST_F(ChaineApplication, CurseursEtTestArticleInexistantLeTempsDeLApplication) {
  const std::string dossier = ::testing::TempDir() + "curseurs/";
  std::filesystem::create_directories(dossier);
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(0xFF000000);
  const Integer indice = 28;
  ASSERT_EQ(CurseursProgramme::NomRessource(indice), u"CurseurClic");
  ASSERT_TRUE(image.save(QString::fromStdString(dossier + "CurseurClic.png")));
  Ressources::DefinirModuleProgramme(std::make_unique<TModuleRessourcesDossier>(Utf8ToString(dossier)));
  const auto testInstalle = [] {
    const auto test = TymStringList::DefinirTestArticleInexistant(nullptr);
    TymStringList::DefinirTestArticleInexistant(test);
    return test;
  };
  ASSERT_EQ(testInstalle(), nullptr);
  application->Initialiser();
  EXPECT_TRUE(Curseurs::Existe(indice));
  EXPECT_FALSE(Curseurs::Existe(indice + 1));  // no picture for it
  const auto test = testInstalle();
  ASSERT_NE(test, nullptr);
  EXPECT_TRUE(test(EExceptionArticleInexistant(nullptr, 12)));
  EXPECT_FALSE(test(Exception(u"autre")));
  EXPECT_FALSE(test(std::runtime_error("autre")));
  application->Terminer();
  EXPECT_FALSE(Curseurs::Existe(indice));
  EXPECT_EQ(testInstalle(), nullptr);
  Ressources::DefinirModuleProgramme(nullptr);
}

// Makes a school base's tables object and a bare base object for a number.
class TInstanciateurEcoleEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
 public:
  TInstanciateurEcoleEssai() : TObjetInterfacable(true) {}
  void Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) override {
    tables = Construire<TBaseXiVer>(numeroBase);
    base = Construire<TNetBase>(numeroBase);
  }
  TNetBase* GetNetBasePubliee() override { return nullptr; }
  void PublierNetBase(TNetBase*) override {}
};

TEST_F(ChaineApplication, LaBaseCouranteSuitLaListeDesBasesOuvertes) {
  application->Initialiser();
  TListeNetBases& liste = ListeNetBases::ObtenirListeNetBases();
  const IPtr<IInstanciateurBase> instanciateur(Construire<TInstanciateurEcoleEssai>());
  ASSERT_NE(liste.GetNetBase(0, instanciateur.get()), nullptr);
  EXPECT_NE(GetBaseCourante(), nullptr);
  EXPECT_EQ(static_cast<TBaseXi*>(GetBaseCourante()), liste.GetBaseXi(0));
  liste.FreeNetBase(0);
  EXPECT_EQ(GetBaseCourante(), nullptr);
  application->Terminer();
  // Without the updater the array no longer follows the list.
  ASSERT_NE(liste.GetNetBase(0, instanciateur.get()), nullptr);
  EXPECT_EQ(GetBaseCourante(), nullptr);
  liste.FreeNetBase(0);
}

TEST_F(ChaineApplication, ExecuterSignaleLeDemarrageUneFois) {
  application->SurApplicationDemarree().Add(TNotifyEvent(application, &TApplicationEssai::SurDemarree));
  application->Executer();
  EXPECT_EQ(bibliotheque.Tours, 3);
  EXPECT_EQ(application->Demarrees, 1);
  // The failing handler went to the application's exception display.
  ASSERT_EQ(essais::Boites().Montrees.size(), 1u);
  EXPECT_EQ(essais::Boites().Montrees[0].Texte, u"un gestionnaire qui échoue");
  EXPECT_FALSE(Enregistre<IMoteurAffichage>());
  EXPECT_EQ(application->ProfondeurInitialisation(), 0);
}

TEST_F(ChaineApplication, UnAbandonAuDemarrageNeMontreRien) {
  application->AuDemarrage = [] { throw EAbort(u""); };
  application->Executer();
  EXPECT_TRUE(essais::Boites().Montrees.empty());
  EXPECT_EQ(bibliotheque.Tours, 1);
  EXPECT_FALSE(Enregistre<IJournauxEvenements>());
}

TEST_F(ChaineApplication, UneErreurAuDemarrageEstMontreePuisTermine) {
  application->AuDemarrage = [] { throw Exception(u"Démarrage impossible"); };
  application->Executer();
  ASSERT_EQ(essais::Boites().Montrees.size(), 1u);
  EXPECT_EQ(essais::Boites().Montrees[0].Texte, u"Démarrage impossible");
  EXPECT_EQ(bibliotheque.Tours, 1);
}

TEST_F(ChaineApplication, UneSecondeInstanceEstRefusee) {
  application->VerifierInstanceUnique(true, u"EssaiInstance", 1, String());
  try {
    application->VerifierInstanceUnique(true, u"EssaiInstance", 1, String());
    FAIL() << "seconde instance admise";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Cette application ne peut être lancée qu'une seule fois sur ce poste.");
  }
  // Two places: the second one is still free.
  EXPECT_NO_THROW(application->VerifierInstanceUnique(true, u"EssaiInstance", 2, String()));
  try {
    application->VerifierInstanceUnique(false, u"EssaiInstance", 2, String());
    FAIL() << "troisième instance admise";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"");
  }
  try {
    application->VerifierInstanceUnique(true, u"Autre", 0, String());
    FAIL() << "aucune place mais admise";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Cette application ne peut être lancée que 0 fois sur ce poste.");
  }
}

TEST_F(ChaineApplication, LaPremiereInstanceVientAuPremierPlan) {
  bool demande = false;
  InstanceUnique::DefinirActionPremierPlan([&] { demande = true; });
  ASSERT_FALSE(InstanceUnique::InstanceDejaLancee(u"PremierPlan"));
  ASSERT_TRUE(InstanceUnique::InstanceDejaLancee(u"PremierPlan"));
  EXPECT_TRUE(essais::TraiterJusqua([&] { return demande; }));
  InstanceUnique::DefinirActionPremierPlan(nullptr);
}

TEST_F(ChaineApplication, DossierDesDonneesDeLUtilisateur) {
  const String d = application->GetRepertoireDonneesUtilisateur();
  EXPECT_EQ(d.back(), u'/');
  EXPECT_NE(d.find(u"/Orvalis/"), String::npos);
  EXPECT_NE(d.find(u"-21-TApplicationQuillary/"), String::npos);
  EXPECT_TRUE(DirectoryExists(d));
}

// The developer options dialog finds its place again in the session settings.
TEST_F(ChaineApplication, PositionDuDialogueDesOptionsDansLaSession) {
  const String dossier = Utf8ToString(::testing::TempDir()) + u"chaine-options/";
  ForceDirectories(dossier);
  OvRegistre::DefinirFichiers(dossier + u"Registre.ini", dossier + u"machine.ini");
  ObjRegistre::DefinirEcrans([] { return ObjRegistre::TEcrans{Bounds(0, 0, 3000, 2000), Bounds(0, 0, 1920, 1080)}; });
  application->Initialiser();
  ObjRegistre::InitialiserRegistre(Type_Version::FabriqueVersion({21, 0}, u"Quillary"), 10);
  {
    Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
    f->Preparer();
    f->Show();
    f->SetBounds(120, 80, 640, 420);
    f->Close();
  }
  Possede<TOvFicheParametrageOrvane> f(Construire<TOvFicheParametrageOrvane>(nullptr, false));
  f->Preparer();
  f->SetBounds(0, 0, 500, 300);
  f->Show();
  EXPECT_EQ(f->BoundsRect(), Bounds(120, 80, 640, 420));
  f->Hide();
  f.reset();
  application->Terminer();
  ObjRegistre::LibererRegistre();
  ObjRegistre::DefinirEcrans(nullptr);
  OvRegistre::DefinirFichiers(String(), String());
  std::filesystem::remove_all(CheminSysteme(dossier));
}

TEST(InstanceApplication, AbsenteLeveUneErreur) {
  ASSERT_EQ(ApplicationOrvane::InstanceSiDeclaree(), nullptr);
  try {
    GetInstanceApplication();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Orvalis : Application non initialisée");
  }
}

}  // namespace
}  // namespace ql


namespace ql {
namespace {

TEST(TexteErreurAvecDetails, SousResultatsApresLeSeparateur) {
  const IPtr<IResultat> erreur(Construire<TErreur>(u"Base illisible"));
  erreur->AjouterResultat(IPtr<IResultat>(Construire<TErreur>(u"table 3")).get());
  erreur->AjouterResultat(IPtr<IResultat>(Construire<TErreur>(u"table 7")).get());
  String texte;
  TexteErreurAvecDetails(erreur.get(), true, u" / ", texte);
  EXPECT_EQ(texte, u"Base illisible / table 3 / table 7");
  TexteErreurAvecDetails(nullptr, false, u"-", texte);
  EXPECT_EQ(texte, u"");
}

}  // namespace
}  // namespace ql

namespace ql {
namespace ApplicationServiceTests {

class TApplicationScripteeService : public TApplication {
 public:
  void HandleMessage() override { Terminate(); }
};

// Started as the system service: the stop is recorded at shutdown; the service's texts are the
// application's properties.
TEST(ApplicationService, ArretEtProprietes) {
  TApplicationScripteeService bibliotheque;
  ApplicationVcl::Definir(&bibliotheque);
  CmdLine::DefinirArguments({u"quillary", u"/SVC"});
  ServiceNTOrvane::Finaliser();
  TApplicationOrvane* application = Construire<TApplicationOrvane>();
  application->SetTitreServiceNT(u"Titre");
  application->SetIdentifiantServiceNT(u"Id");
  EXPECT_EQ(application->TitreServiceNT(), u"Titre");
  EXPECT_EQ(application->IdentifiantServiceNT(), u"Id");
  EXPECT_EQ(ServiceNTOrvane::Service()->NomAffiche(), u"Orvane - Titre");
  application->Initialiser();
  EXPECT_FALSE(ServiceNTOrvane::Service()->ArretEnCours());
  application->Terminer();
  EXPECT_TRUE(ServiceNTOrvane::Service()->ArretEnCours());
  TObject::Free(application);
  ApplicationVcl::Definir(nullptr);
  CmdLine::DefinirArguments({});
  ServiceNTOrvane::Finaliser();
}

}  // namespace ApplicationServiceTests
}  // namespace ql
