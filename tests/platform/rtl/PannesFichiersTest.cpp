#include "platform/rtl/PannesFichiers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"

using namespace ql;
namespace fs = std::filesystem;

namespace PannesFichiersTests {
namespace {

using Op = TypeOperationFichier;

class PannesFichiersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* t = std::getenv("QL_TEST_TMP");
    dossier = fs::path(t ? t : "/tmp") / ("pannes-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    fs::remove_all(dossier);
  }
  String Chemin(const char* nom) const { return Utf8ToString((dossier / nom).string()); }
  std::string Lu(const char* nom) const {
    std::ifstream f(dossier / nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void Ecrire(const char* nom, const std::string& octets) const {
    std::ofstream(dossier / nom, std::ios::binary) << octets;
  }
  std::size_t NombreFichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
  }
  fs::path dossier;
};

TEST_F(PannesFichiersTest, TheChosenRankFailsOnceOrFromThenOn) {
  struct Cas {
    bool Persistante;
    std::string Attendu;  // what four writes of two bytes put down, the second failing
    Integer Ecritures;
  };
  for (const Cas& c : {Cas{false, "aabccdd", 4}, Cas{true, "aabcd", 4}}) {
    TFileStream flux(Chemin("f"), fmCreate);
    PannesFichiers::Armer(Op::ofEcriture, 2, c.Persistante);
    std::string resultat;
    for (const char* morceau : {"aa", "bb", "cc", "dd"}) {
      errno = 0;
      const Int64 ecrits = flux.Write(morceau, 2);
      // A failed write puts down the first half of its bytes and says why.
      if (ecrits != 2) {
        EXPECT_EQ(errno, EIO);
      }
      resultat += std::string(morceau, static_cast<std::size_t>(ecrits));
    }
    EXPECT_TRUE(PannesFichiers::Declenchee());
    EXPECT_EQ(resultat, c.Attendu);
    EXPECT_EQ(PannesFichiers::Nombre(Op::ofEcriture), c.Ecritures);
    PannesFichiers::Desarmer();
  }
}

TEST_F(PannesFichiersTest, FlushRenameAndFolderSyncFailWhenArmed) {
  Ecrire("a", "ancien");
  Ecrire("b", "nouveau");
  TFileStream flux(Chemin("a"), fmOpenReadWrite);
  PannesFichiers::Armer(Op::ofVidage, 1);
  EXPECT_FALSE(flux.Synchroniser());
  EXPECT_TRUE(flux.Synchroniser());
  PannesFichiers::Armer(Op::ofSynchronisation, 1);
  EXPECT_FALSE(TFileStream::SynchroniserDossier(Utf8ToString(dossier.string())));
  PannesFichiers::Armer(Op::ofRenommage, 1);
  EXPECT_FALSE(RenameFile(Chemin("b"), Chemin("a")));
  EXPECT_EQ(Lu("a"), "ancien");
  EXPECT_EQ(Lu("b"), "nouveau");
  // Unarmed, everything is counted and nothing fails.
  PannesFichiers::Desarmer();
  EXPECT_TRUE(RenameFile(Chemin("b"), Chemin("a")));
  EXPECT_EQ(PannesFichiers::Nombre(Op::ofRenommage), 1);
  EXPECT_FALSE(PannesFichiers::Declenchee());
}

// A copy that fails at any of its steps leaves the destination as it was and nothing beside it;
// a copy whose folder sync fails is in place but reported.
TEST_F(PannesFichiersTest, ACopyIsWholeOrNotDone) {
  const std::string source(200000, 's');
  PannesFichiers::Armer(Op::ofEcriture, 0);
  Ecrire("source", source);
  Ecrire("cible", "ancienne");
  ASSERT_TRUE(CopyFile(Chemin("source"), Chemin("cible"), false));
  EXPECT_EQ(Lu("cible"), source);
  const Integer ecritures = PannesFichiers::Nombre(Op::ofEcriture);
  ASSERT_GT(ecritures, 1);
  struct Cas {
    Op Operation;
    Integer Rang;
  };
  std::vector<Cas> cas{{Op::ofVidage, 1}, {Op::ofRenommage, 1}, {Op::ofSynchronisation, 1}};
  for (Integer rang = 1; rang <= ecritures; ++rang) cas.push_back({Op::ofEcriture, rang});
  for (const Cas& c : cas) {
    Ecrire("cible", "ancienne");
    PannesFichiers::Armer(c.Operation, c.Rang);
    EXPECT_FALSE(CopyFile(Chemin("source"), Chemin("cible"), false)) << int(c.Operation) << " " << c.Rang;
    PannesFichiers::Desarmer();
    EXPECT_EQ(Lu("cible"), c.Operation == Op::ofSynchronisation ? source : "ancienne")
        << int(c.Operation) << " " << c.Rang;
    EXPECT_EQ(NombreFichiers(), 2u) << int(c.Operation) << " " << c.Rang;
  }
  // Without overwriting, an existing destination is refused; a missing one is made.
  EXPECT_FALSE(CopyFile(Chemin("source"), Chemin("cible"), true));
  EXPECT_TRUE(CopyFile(Chemin("source"), Chemin("neuve"), true));
  EXPECT_EQ(Lu("neuve"), source);
  // A file is never copied onto itself.
  EXPECT_FALSE(CopyFile(Chemin("neuve"), Chemin("neuve"), false));
  EXPECT_EQ(Lu("neuve"), source);
}

// New files: a probe name taken or a refused creation answer false; temporary names are new
// files of their own, and a refused creation gives no name.
TEST_F(PannesFichiersTest, NewFilesAndTemporaryNamesCanBeRefused) {
  EXPECT_TRUE(CreerFichierNouveau(Chemin("sonde")));
  EXPECT_TRUE(FileExists(Chemin("sonde")));
  EXPECT_EQ(fs::status(dossier / "sonde").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  Ecrire("pris", "x");
  EXPECT_FALSE(CreerFichierNouveau(Chemin("pris")));
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(Lu("pris"), "x");

  const String debut = Chemin("essai-");
  const String t1 = CreerFichierTemporaire(debut, u".tmp");
  const String t2 = CreerFichierTemporaire(debut, u".tmp");
  ASSERT_FALSE(t1.empty());
  EXPECT_NE(t1, t2);
  EXPECT_TRUE(FileExists(t1));
  EXPECT_EQ(t1.size(), debut.size() + 6 + 4);
  EXPECT_EQ(t1.substr(0, debut.size()), debut);
  EXPECT_EQ(ExtractFileExt(t1), u".tmp");

  PannesFichiers::Armer(Op::ofCreation, 1);
  EXPECT_FALSE(CreerFichierNouveau(Chemin("refuse")));
  EXPECT_EQ(errno, EIO);
  EXPECT_FALSE(FileExists(Chemin("refuse")));
  EXPECT_TRUE(CreerFichierTemporaire(debut, u".tmp").empty() == false);  // only the first fails
  PannesFichiers::Armer(Op::ofCreation, 1);
  const std::size_t avant = NombreFichiers();
  EXPECT_TRUE(CreerFichierTemporaire(debut, u".tmp").empty());
  EXPECT_EQ(NombreFichiers(), avant);
  EXPECT_EQ(PannesFichiers::Nombre(Op::ofCreation), 1);
}

}  // namespace

}  // namespace PannesFichiersTests
