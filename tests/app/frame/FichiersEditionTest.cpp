// The frame's seams for the edition's base files: the instantiator registered for the time of
// the application, the base named on the command line opened once the main window shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/frame/ApplicationQuillary.h"
#include "app/frame/CmdLine.h"
#include "tests/app/frame/EcranPrincipalEssai.h"
#include "app/frame/I_FichesPrincipales.h"
#include "app/frame/FichiersEdition.h"
#include "app/frame/InstanceUnique.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/FileUtils.h"
#include "qt/EnvironnementQt.h"
#include "ui/vcl/Application.h"

namespace ql {
namespace FichiersEditionTests {

class TApplicationUnTour : public TApplication {
 public:
  void HandleMessage() override { Terminate(); }
};

class TInstanciateurEssai : public TInstanciateurGestionnaireFichier {
  QL_CLASS(TInstanciateurEssai, TInstanciateurGestionnaireFichier)
};

class FichiersEdition : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = ::testing::TempDir() + "fichiers_edition";
    std::filesystem::create_directories(Dossier);
    setenv("XDG_DATA_HOME", Dossier.c_str(), 1);
    InstanceUnique::DefinirDossierExecution(Utf8ToString(Dossier));
    ApplicationVcl::Definir(&bibliotheque);
    essais::Boites().Vider();
    FAnciennesFiches = FichesPrincipales::Definir(
        {[](TComposant* o) -> IEcranPrincipal* { return Construire<essais::TEcranEssai>(o); }, {}, {}});
    application = Construire<TApplicationQuillary>();
  }
  void TearDown() override {
    TObject::Free(application);
    ApplicationVcl::Definir(nullptr);
    InstanceUnique::LibererPlaces();
    InstanceUnique::DefinirDossierExecution(String());
    ql::FichiersEdition::DefinirFabriqueInstanciateur({});
    ql::FichiersEdition::DefinirOuvertureBase({});
    CmdLine::DefinirArguments({});
    FichesPrincipales::Definir(std::move(FAnciennesFiches));
  }
  // Starts, records the base opened (and whether the main window showed by then), and ends.
  void Demarrer() {
    ql::FichiersEdition::DefinirOuvertureBase([this](const String& nom) {
      Ouvertes.push_back(nom);
      FenetreVisible = application->EcranPrincipal() && application->EcranPrincipal()->Fiche()->Visible();
    });
    application->Initialiser();
    application->Demarrer();
    application->Terminer();
    // A fresh application for the next start.
    TObject::Free(application);
    InstanceUnique::LibererPlaces();
    application = Construire<TApplicationQuillary>();
  }
  String Fichier(const char* nom) {
    const std::string chemin = Dossier + "/" + nom;
    std::ofstream(chemin) << "x";
    return Utf8ToString(chemin);
  }

  std::string Dossier;
  TApplicationUnTour bibliotheque;
  TApplicationQuillary* application = nullptr;
  std::vector<String> Ouvertes;
  bool FenetreVisible = false;
  FichesPrincipales::TConstructeurs FAnciennesFiches;
};

TEST_F(FichiersEdition, LInstanciateurDeLEditionEstEnregistreLeTempsDeLApplication) {
  int fabriques = 0;
  ql::FichiersEdition::DefinirFabriqueInstanciateur([&] {
    ++fabriques;
    return IPtr<IInstanciateurGestionnaireFichier>(Construire<TInstanciateurEssai>());
  });
  application->Initialiser();
  EXPECT_EQ(fabriques, 1);
  const IPtr<IInterface> enregistre = TSingletonDictionnaireExtensions::GetExtension(IInstanciateurGestionnaireFichier::IID);
  ASSERT_NE(enregistre, nullptr);
  EXPECT_NE(dynamic_cast<TInstanciateurEssai*>(enregistre.get()), nullptr);
  application->Terminer();
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(IInstanciateurGestionnaireFichier::IID), nullptr);
}

TEST_F(FichiersEdition, SansEcransAucunInstanciateurNiOuverture) {
  application->Initialiser();
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(IInstanciateurGestionnaireFichier::IID), nullptr);
  application->Terminer();
  EXPECT_FALSE(ql::FichiersEdition::OuvrirBase(u"/nulle/part.vqx"));
}

TEST_F(FichiersEdition, LaBaseNommeeEstOuverteUneFoisLaFenetreMontree) {
  const String base = Fichier("Classe4B - 2011.vqx");
  CmdLine::DefinirArguments({u"quillary", base});
  Demarrer();
  ASSERT_EQ(Ouvertes.size(), 1u);
  EXPECT_EQ(Ouvertes[0], base);
  EXPECT_TRUE(FenetreVisible);
}

// A path with blanks given without quotes arrives in pieces; a missing file is still handed over
// (the file manager reports it).
TEST_F(FichiersEdition, CheminCoupeEtFichierAbsent) {
  const String base = Fichier("Ma base.vqx");
  CmdLine::DefinirArguments({u"quillary", ExtractFilePath(base) + u"Ma", u"base.vqx"});
  Demarrer();
  ASSERT_EQ(Ouvertes.size(), 1u);
  EXPECT_EQ(Ouvertes[0], base);

  Ouvertes.clear();
  CmdLine::DefinirArguments({u"quillary", ExtractFilePath(base) + u"absente.vqx"});
  Demarrer();
  ASSERT_EQ(Ouvertes.size(), 1u);
  EXPECT_EQ(Ouvertes[0], ExtractFilePath(base) + u"absente.vqx");
}

TEST_F(FichiersEdition, RienSousUnitTestsNiSansNom) {
  CmdLine::DefinirArguments({u"quillary", Fichier("base.vqx"), u"-UnitTests"});
  Demarrer();
  CmdLine::DefinirArguments({u"quillary", u"-OutputPathTestXML"});
  Demarrer();
  EXPECT_TRUE(Ouvertes.empty());
}

}  // namespace FichiersEditionTests
}  // namespace ql
