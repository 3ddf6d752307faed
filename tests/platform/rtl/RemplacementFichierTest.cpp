#include "platform/rtl/RemplacementFichier.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Streams.h"

namespace RemplacementFichierTests {
namespace {

using namespace ql;
namespace fs = std::filesystem;
using Op = TypeOperationFichier;
using E = TypeEchecRemplacement;

class Remplacement : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* t = std::getenv("QL_TEST_TMP");
    Dossier = fs::path(t ? t : "/tmp") / ("remplacement-" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
  }
  void TearDown() override {
    PannesFichiers::Desarmer();
    fs::remove_all(Dossier);
  }
  String Chemin(const char* nom) const { return Utf8ToString((Dossier / nom).string()); }
  std::string Lu(const char* nom) const {
    std::ifstream f(Dossier / nom, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void Ecrire(const char* nom, const std::string& octets) const {
    std::ofstream(Dossier / nom, std::ios::binary) << octets;
  }
  std::size_t NombreEntrees() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator()));
  }
  unsigned Droits(const char* nom) const {
    struct stat etat {};
    return ::stat((Dossier / nom).c_str(), &etat) == 0 ? etat.st_mode & 07777 : 0;
  }
  fs::path Dossier;
};

TEST_F(Remplacement, NewContentUnderTheNameWithThePermissionsOfTheFileItReplaces) {
  Ecrire("f", "ancien contenu");
  fs::permissions(Dossier / "f", fs::perms(0640));
  EXPECT_EQ(RemplacerFichier(Chemin("f"), "neuf", 4), E::erAucun);
  EXPECT_EQ(Lu("f"), "neuf");
  EXPECT_EQ(Droits("f"), 0640u);
  EXPECT_EQ(NombreEntrees(), 1u);  // no temporary file left

  // A read-only file is replaced all the same and stays read-only.
  fs::permissions(Dossier / "f", fs::perms(0444));
  EXPECT_EQ(RemplacerFichier(Chemin("f"), "", 0), E::erAucun);
  EXPECT_EQ(Lu("f"), "");
  EXPECT_EQ(Droits("f"), 0444u);

  // A new file takes the permissions asked for, or imposed ones whatever was there.
  TOptionsRemplacement options;
  options.DroitsSiNouveau = 0600;
  EXPECT_EQ(RemplacerFichier(Chemin("g"), "g", 1, options), E::erAucun);
  EXPECT_EQ(Droits("g"), 0600u);
  options.Droits = 0664;
  EXPECT_EQ(RemplacerFichier(Chemin("g"), "gg", 2, options), E::erAucun);
  EXPECT_EQ(Droits("g"), 0664u);
  EXPECT_EQ(Lu("g"), "gg");
}

// Each step that fails leaves the old file whole, says which step and why, and removes the
// temporary file; a failed folder sync comes after the rename and is reported as such.
TEST_F(Remplacement, EachFailingStepLeavesTheOldFileAndNoTemporaryFile) {
  struct Cas {
    Op Panne;
    E Echec;
    const char* Attendu;
  };
  for (const Cas& c : {Cas{Op::ofCreation, E::erCreation, "ancien"}, Cas{Op::ofEcriture, E::erEcriture, "ancien"},
                       Cas{Op::ofVidage, E::erVidage, "ancien"}, Cas{Op::ofRenommage, E::erRenommage, "ancien"},
                       Cas{Op::ofSynchronisation, E::erDossier, "nouveau"}}) {
    SCOPED_TRACE(static_cast<int>(c.Panne));
    Ecrire("f", "ancien");
    PannesFichiers::Armer(c.Panne, 1);
    {
      TRemplacementFichier r(Chemin("f"));
      r.Ecrire("nou", 3);
      r.Ecrire("veau", 4);
      EXPECT_EQ(r.Remplacer(), c.Echec);
      EXPECT_EQ(r.Echec(), c.Echec);
      EXPECT_EQ(r.Erreur(), EIO);
      EXPECT_EQ(r.Remplace(), c.Echec == E::erDossier);
      // Nothing more happens once a step failed.
      EXPECT_FALSE(r.Ecrire("x", 1));
      EXPECT_EQ(r.Remplacer(), c.Echec);
    }
    PannesFichiers::Desarmer();
    EXPECT_EQ(Lu("f"), c.Attendu);
    EXPECT_EQ(NombreEntrees(), 1u);
  }
}

// Whichever operation fails, at whatever rank, the file reads old or new, never anything else,
// and the answer says which.
TEST_F(Remplacement, EveryRankOfEveryOperationReadsOldOrNew) {
  const std::string nouveau(100000, 'n');
  const auto remplacer = [&] {
    TRemplacementFichier r(Chemin("f"));
    for (std::size_t i = 0; i < nouveau.size(); i += 30000)
      r.Ecrire(nouveau.data() + i, static_cast<Int64>(std::min<std::size_t>(30000, nouveau.size() - i)));
    r.Remplacer();
    return r.Remplace();
  };
  for (Op op : {Op::ofCreation, Op::ofEcriture, Op::ofVidage, Op::ofRenommage, Op::ofSynchronisation}) {
    for (Integer rang = 1;; ++rang) {
      SCOPED_TRACE(std::to_string(static_cast<int>(op)) + " " + std::to_string(rang));
      Ecrire("f", "ancien");
      PannesFichiers::Armer(op, rang);
      const bool remplace = remplacer();
      const bool panne = PannesFichiers::Declenchee();
      PannesFichiers::Desarmer();
      EXPECT_EQ(Lu("f"), remplace ? nouveau : "ancien");
      EXPECT_EQ(NombreEntrees(), 1u);
      if (!panne) {
        EXPECT_TRUE(remplace);
        break;
      }
    }
  }
}

TEST_F(Remplacement, WithoutOverwritingAnExistingNameIsRefused) {
  TOptionsRemplacement options;
  options.SansEcraser = true;
  Ecrire("f", "ancien");
  {
    TRemplacementFichier r(Chemin("f"), options);
    r.Ecrire("nouveau", 7);
    EXPECT_EQ(r.Remplacer(), E::erRenommage);
    EXPECT_EQ(r.Erreur(), EEXIST);
  }
  EXPECT_EQ(Lu("f"), "ancien");
  EXPECT_EQ(RemplacerFichier(Chemin("g"), "g", 1, options), E::erAucun);
  EXPECT_EQ(Lu("g"), "g");
  EXPECT_EQ(NombreEntrees(), 2u);
}

TEST_F(Remplacement, TheTemporaryFileIsNamedAsAsked) {
  TOptionsRemplacement options;
  options.Debut = Chemin("~essai");
  options.Fin = u".conv";
  TRemplacementFichier r(Chemin("f"), options);
  EXPECT_EQ(ExtractFileDir(r.Temporaire()), ExtractFileDir(Chemin("f")));
  EXPECT_EQ(ExtractFileName(r.Temporaire()).substr(0, 6), u"~essai");
  EXPECT_EQ(ExtractFileExt(r.Temporaire()), u".conv");
  EXPECT_TRUE(FileExists(r.Temporaire()));
  TRemplacementFichier parDefaut(Chemin("f"));
  EXPECT_EQ(ExtractFileName(parDefaut.Temporaire()).substr(0, 2), u"f.");
  EXPECT_EQ(ExtractFileExt(parDefaut.Temporaire()), u".tmp");
}

TEST_F(Remplacement, SupprimerFichierOuLienNeverFollowsALink) {
  struct Cas {
    const char* Nom;
    bool DossierVide;
    bool Supprime;
    int Erreur;
  };
  for (const Cas& c : {Cas{"fichier", false, true, 0}, Cas{"lienFichier", false, true, 0},
                       Cas{"lienDossier", false, true, 0}, Cas{"lienCasse", false, true, 0},
                       Cas{"dossierVide", false, false, EISDIR}, Cas{"dossierVide", true, true, 0},
                       Cas{"dossierPlein", true, false, ENOTEMPTY}, Cas{"absent", true, false, ENOENT}}) {
    SCOPED_TRACE(std::string(c.Nom) + (c.DossierVide ? " +vide" : ""));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier / "dossierVide");
    fs::create_directories(Dossier / "dossierPlein");
    Ecrire("fichier", "f");
    Ecrire("dossierPlein/f", "f");
    fs::create_symlink(Dossier / "fichier", Dossier / "lienFichier");
    fs::create_directory_symlink(Dossier / "dossierPlein", Dossier / "lienDossier");
    fs::create_symlink(Dossier / "nulle-part", Dossier / "lienCasse");
    errno = 0;
    EXPECT_EQ(SupprimerFichierOuLien(Chemin(c.Nom), c.DossierVide), c.Supprime);
    if (!c.Supprime) {
      EXPECT_EQ(errno, c.Erreur);
    }
    EXPECT_EQ(fs::exists(fs::symlink_status(Dossier / c.Nom)), !c.Supprime && c.Erreur != ENOENT);
    // What a link pointed to is still there.
    EXPECT_TRUE(fs::exists(Dossier / "fichier") || std::string(c.Nom) == "fichier");
    EXPECT_TRUE(fs::exists(Dossier / "dossierPlein/f"));
  }
  errno = 0;
  EXPECT_FALSE(SupprimerFichierOuLien(u""));
  EXPECT_EQ(errno, ENOENT);
}

}  // namespace
}  // namespace RemplacementFichierTests
