// The program started with a teacher grade file on its command line: once the main window shows,
// the edition's manager opens it as the interface's base and the window's caption shows its
// displayed name; a missing file is reported and leaves the start menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/frame/ApplicationQuillary.h"
#include "app/frame/CmdLine.h"
#include "app/frame/InstanceUnique.h"
#include "app/frame/ObjRegistre.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "qt/EnvironnementQt.h"
#include "screens/files/GestionnaireFichierQuillary.h"
#include "screens/files/VerNetBaseQuillary.h"
#include "screens/main/EcnMenus.h"
#include "screens/main/EcnPrincipal.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace BaseLigneDeCommandeTests {

class TApplicationBibliotheque : public TApplication {
 public:
  void HandleMessage() override { Terminate(); }
};

class BaseLigneDeCommande : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) / ("ligne_de_commande-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Dossier);
    std::filesystem::create_directories(Dossier);
    setenv("XDG_DATA_HOME", Dossier.c_str(), 1);
    InstanceUnique::DefinirDossierExecution(Utf8ToString(Dossier.string()));
    Ressources::DefinirModuleProgramme(std::make_unique<TModuleRessourcesDossier>(
        IncludeTrailingPathDelimiter(Utf8ToString(QL_DOSSIER_IMAGES))));
    // The grade files' instantiator, as the application installs it.
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(Construire<TInstanciateurBaseQuillary>());
    ProcAfficherBoiteMessage = [this](bool, StringView texte, StringView, GenreBoiteMessage, BoutonsMessage,
                                      TControle*, bool) {
      Messages.push_back(String(texte));
      return Integer(6);
    };
    ApplicationVcl::Definir(&bibliotheque);
  }
  void TearDown() override {
    ApplicationVcl::Definir(nullptr);
    ProcAfficherBoiteMessage = nullptr;
    CmdLine::DefinirArguments({});
    ListeNetBases::ObtenirListeNetBases().Vider();
    ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
    InstanceUnique::LibererPlaces();
    InstanceUnique::DefinirDossierExecution(String());
    ObjRegistre::LibererRegistre();
    Ressources::DefinirModuleProgramme(nullptr);
    std::filesystem::remove_all(Dossier);
  }
  String Chemin(const char* nom) const { return Utf8ToString((Dossier / nom).string()); }
  // Starts the program with those arguments, runs AuDemarrage once it has started, then ends it.
  template <typename F>
  void Lancer(std::vector<String> arguments, F&& AuDemarrage) {
    CmdLine::DefinirArguments(std::move(arguments));
    auto* application = Construire<TApplicationQuillary>();
    TApplicationOrvane::DeclarerInstance(application);
    application->VerifierInstance = false;
    application->Initialiser();
    application->Demarrer();
    AuDemarrage(*application);
    application->Terminer();
    TObject::Free(application);
  }

  std::filesystem::path Dossier;
  TApplicationBibliotheque bibliotheque;
  std::vector<String> Messages;
};

TEST_F(BaseLigneDeCommande, LaBaseNommeeEstOuverteAuDemarrage) {
  const String nom = Chemin("Classe4B - 2011.vqx");
  {
    TNetBase* base = ListeNetBases::ObtenirNetBase(0);
    TGestionnaireFichierQuillary gestionnaire(String(), nullptr, base);
    ASSERT_TRUE(gestionnaire.CreerBase(nom));
    ASSERT_TRUE(gestionnaire.EnregistrerLaBaseCourante());
    ListeNetBases::ObtenirListeNetBases().Vider();
  }
  // The path given without quotes comes in two pieces.
  Lancer({u"quillary", Chemin("Classe4B"), u"-", u"2011.vqx"}, [&](TApplicationQuillary& application) {
    ASSERT_TRUE(ListeNetBases::EstNetBaseChargee(0));
    EXPECT_EQ(ListeNetBases::ObtenirNetBase(0)->GetNomFichier(), nom);
    EXPECT_EQ(ListeNetBases::ObtenirNetBase(0)->GetNomAffiche(), u"Classe4B.vqx");
    auto* ecran = dynamic_cast<TEcranPrincipal*>(application.EcranPrincipal());
    ASSERT_NE(ecran, nullptr);
    EXPECT_NE(ecran->Caption().find(u"Classe4B.vqx"), String::npos) << StringToUtf8(ecran->Caption());
    EXPECT_EQ(ecran->MenuPrincipal(), EcnMenus::FicheMenus()->MenuCharge);
  });
  EXPECT_TRUE(Messages.empty());
}

TEST_F(BaseLigneDeCommande, UneBaseAbsenteEstSignalee) {
  Lancer({u"quillary", Chemin("absente.vqx")}, [&](TApplicationQuillary& application) {
    EXPECT_FALSE(ListeNetBases::EstNetBaseChargee(0));
    auto* ecran = dynamic_cast<TEcranPrincipal*>(application.EcranPrincipal());
    ASSERT_NE(ecran, nullptr);
    EXPECT_EQ(ecran->MenuPrincipal(), EcnMenus::FicheMenus()->MenuDebut);
  });
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_FALSE(Messages[0].empty());
}

}  // namespace BaseLigneDeCommandeTests
}  // namespace ql
