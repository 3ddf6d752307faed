// The two option files of the program: defaults without a file, only the option fields in the
// options tree, and a file beside the program read at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/rtl/String.h"
#include "screens/main/OptionsWrapperKelvra.h"
#include "screens/main/VerOptionsWrapperApplication.h"
#include "tests/qt/EnvironnementQt.h"

namespace ql {
namespace OptionsWrapperApplicationTests {

namespace fs = std::filesystem;

class FichiersOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* racine = std::getenv("QL_TEST_TMP");
    Dossier = fs::path(racine ? racine : ::testing::TempDir()) / "fichiers_options";
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    Avant = OptionsWrapper::DefinirDossierOptions(Utf8ToString(Dossier.string()));
    OptionsApplication = OptionsApplicationParDefaut;
    OptionsKelvra::Options() = TypeOptionsKelvra{};
    essais::Boites().Vider();
  }
  void TearDown() override {
    OptionsWrapper::DefinirDossierOptions(Avant);
    OptionsApplication = OptionsApplicationParDefaut;
    OptionsKelvra::Options() = TypeOptionsKelvra{};
    essais::Boites().Vider();
    fs::remove_all(Dossier);
  }
  template <typename W>
  static std::set<String> Noms() {
    W w;
    w.Initialiser();
    std::set<String> noms;
    for (Integer i = 0; i < w.GetNbOptions(); ++i) noms.insert(w.GetNomOption(i));
    return noms;
  }
  fs::path Dossier;
  String Avant;
};

TEST_F(FichiersOptions, SansFichierLesDefauts) {
  VerOptionsWrapperApplication::Initialiser();
  OptionsWrapperKelvra::Initialiser();
  EXPECT_TRUE(essais::Boites().Montrees.empty());
  EXPECT_TRUE(OptionsApplication.AdmissionPostBac);
  EXPECT_FALSE(OptionsApplication.debug);
  EXPECT_FALSE(OptionsKelvra::Options().debug);
  EXPECT_FALSE(OptionsKelvra::Options().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences);
}

TEST_F(FichiersOptions, SeulsLesChampsOptions) {
  EXPECT_EQ(Noms<TOptionsWrapperKelvra>(),
            (std::set<String>{u"debug", u"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences"}));
  const std::set<String> application = Noms<TOptionsWrapperVERDANE>();
  EXPECT_TRUE(application.count(u"AdmissionPostBac_3emeEtape"));
  EXPECT_TRUE(application.count(u"TaillePaquetPourHebergement"));
  EXPECT_EQ(TOptionsWrapperVERDANE().NomOptions(), u"Options VERDANE");
  EXPECT_EQ(TOptionsWrapperKelvra().NomOptions(), u"Options KELVRA");
}

TEST_F(FichiersOptions, FichierLuAuDemarrage) {
  OptionsApplication.debug = true;
  OptionsApplication.TaillePaquetPourHebergement = 12;
  OptionsKelvra::Options().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = true;
  {
    TOptionsWrapperVERDANE w;
    w.Initialiser();
    w.ToFile();
    TOptionsWrapperKelvra k;
    k.Initialiser();
    k.ToFile();
  }
  EXPECT_TRUE(fs::exists(Dossier / "Options VERDANE.xml"));
  EXPECT_TRUE(fs::exists(Dossier / "Options KELVRA.xml"));
  OptionsApplication = OptionsApplicationParDefaut;
  OptionsKelvra::Options() = TypeOptionsKelvra{};
  // The user is asked first for each file; the default answer reads it.
  VerOptionsWrapperApplication::Initialiser();
  OptionsWrapperKelvra::Initialiser();
  EXPECT_EQ(essais::Boites().Montrees.size(), 2u);
  EXPECT_TRUE(OptionsApplication.debug);
  EXPECT_EQ(OptionsApplication.TaillePaquetPourHebergement, 12);
  EXPECT_TRUE(OptionsApplication.AdmissionPostBac);
  EXPECT_TRUE(OptionsKelvra::Options().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences);
  EXPECT_FALSE(OptionsKelvra::Options().debug);
}

}  // namespace OptionsWrapperApplicationTests
}  // namespace ql
