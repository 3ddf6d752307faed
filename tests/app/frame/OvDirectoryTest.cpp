// Folder helpers on a real folder: creation, deletion with filters, counts, tree copies, and
// links that are never followed.
#include "app/frame/OvDirectory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Progression.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {
namespace OvDirectoryTests {

namespace fs = std::filesystem;

void Ecrire(const String& f, const char* texte = "x") {
  ForceDirectories(ExtractFileDir(f));
  std::ofstream(CheminSysteme(f)) << texte;
}
std::string Lire(const String& f) {
  std::ifstream in(CheminSysteme(f));
  std::string s;
  std::getline(in, s);
  return s;
}
void Lien(const String& cible, const String& lien) {
  ASSERT_EQ(::symlink(CheminSysteme(cible).c_str(), CheminSysteme(lien).c_str()), 0);
}

class OvDirectoryArbre : public ::testing::Test {
 protected:
  void SetUp() override {
    d = Utf8ToString(::testing::TempDir()) + u"ovdirectory-" +
        Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name()) + u"/";
    fs::remove_all(CheminSysteme(d));
    ForceDirectories(d);
  }
  void TearDown() override { fs::remove_all(CheminSysteme(d)); }
  String d;
};

class TProgressionComptee : public TObjetInterfacable, public virtual IProgression {
  QL_CLASS(TProgressionComptee, TObjetInterfacable)
 public:
  TProgressionComptee() : TObjetInterfacable(true) {}
  bool Interrompu() override { return false; }
  void SetTexte(StringView) override {}
  void SetTexteInfoProgression(StringView) override {}
  void SetValeur(Cardinal) override {}
  void SetValeurMin(Cardinal) override {}
  void SetValeurMax(Cardinal) override {}
  void Avancer(Cardinal v) override { Pas += Integer(v); }
  void SetOptions(TOvPatienceOptions) override {}
  TOvPatienceOptions GetOptions() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}
  Integer Pas = 0;
};

TEST(OvDirectoryFiltre, MotifsDeRecherche) {
  struct Cas {
    const Char* nom;
    const Char* filtre;
    bool attendu;
  };
  for (const Cas& c : {Cas{u"LISEZMOI", u"*.*", true}, Cas{u"a.tmp", u"*.tmp", true},
                       Cas{u"A.TMP", u"*.tmp", true}, Cas{u"a.txt", u"*.tmp", false},
                       Cas{u"21- 0.mxcfg", u"*.mxcfg", true}, Cas{u"b1.ver", u"b?.ver", true},
                       Cas{u"b12.ver", u"b?.ver", false}})
    EXPECT_EQ(OvDirectory::CorrespondAuFiltre(c.nom, c.filtre), c.attendu)
        << StringToUtf8(c.nom) << " " << StringToUtf8(c.filtre);
}

TEST_F(OvDirectoryArbre, CreationAvecLesParentsEtCheminVide) {
  EXPECT_FALSE(TDirectory::CreateDirectory(u""));
  EXPECT_TRUE(TDirectory::CreateDirectory(d + u"a/b/c"));
  EXPECT_TRUE(TDirectory::Exists(d + u"a/b/c"));
  EXPECT_FALSE(TDirectory::Exists(u""));
  Ecrire(d + u"fichier");
  EXPECT_FALSE(TDirectory::CreateDirectory(d + u"fichier"));
}

TEST_F(OvDirectoryArbre, SuppressionNonRecursiveDUnDossierPleinEchoue) {
  Ecrire(d + u"plein/f.txt");
  EXPECT_FALSE(TDirectory::Delete(d + u"plein", false));
  EXPECT_TRUE(FileExists(d + u"plein/f.txt"));
  EXPECT_TRUE(TDirectory::Delete(d + u"plein", true));
  EXPECT_FALSE(DirectoryExists(d + u"plein"));
  EXPECT_FALSE(TDirectory::Delete(d + u"plein", true));
}

TEST_F(OvDirectoryArbre, SuppressionDuContenuSelonLeFiltre) {
  Ecrire(d + u"c/a.tmp");
  Ecrire(d + u"c/b.txt");
  Ecrire(d + u"c/sous/x.tmp");
  Ecrire(d + u"c/s.tmp/y.txt");
  EXPECT_TRUE(TDirectory::DeleteContent(d + u"c", u"*.tmp"));
  EXPECT_FALSE(FileExists(d + u"c/a.tmp"));
  EXPECT_TRUE(FileExists(d + u"c/b.txt"));
  // A sub-folder not matching keeps its content; one matching goes whole.
  EXPECT_TRUE(FileExists(d + u"c/sous/x.tmp"));
  EXPECT_FALSE(DirectoryExists(d + u"c/s.tmp"));
  EXPECT_TRUE(TDirectory::DeleteContent(d + u"c", u"*.rien"));
}

// A link met while deleting is removed as itself: what it points to stays whole.
TEST_F(OvDirectoryArbre, SuppressionNeSuitJamaisUnLien) {
  Ecrire(d + u"precieux/garde.txt");
  Ecrire(d + u"precieux.txt");
  Ecrire(d + u"a-vider/f.txt");
  Lien(d + u"precieux", d + u"a-vider/lien-dossier");
  Lien(d + u"precieux.txt", d + u"a-vider/lien-fichier");
  EXPECT_TRUE(TDirectory::Delete(d + u"a-vider", true));
  EXPECT_FALSE(DirectoryExists(d + u"a-vider"));
  EXPECT_TRUE(FileExists(d + u"precieux/garde.txt"));
  EXPECT_TRUE(FileExists(d + u"precieux.txt"));

  // Deleting a link to a folder removes the link, not the folder's content.
  Lien(d + u"precieux", d + u"lien");
  EXPECT_TRUE(TDirectory::Delete(d + u"lien", true));
  EXPECT_FALSE(Systeme::EstLien(d + u"lien"));
  EXPECT_TRUE(FileExists(d + u"precieux/garde.txt"));
  Lien(d + u"precieux", d + u"lien2");
  EXPECT_FALSE(TDirectory::DeleteContent(d + u"lien2", u"*.*"));
  EXPECT_TRUE(FileExists(d + u"precieux/garde.txt"));
}

TEST_F(OvDirectoryArbre, ListesEtComptes) {
  Ecrire(d + u"l/a.txt");
  Ecrire(d + u"l/b.ver");
  Ecrire(d + u"l/.cache/c.txt");
  Ecrire(d + u"l/sous/d.txt");
  Ecrire(d + u"l/sous/e.ver");
  Ecrire(d + u"l/sous/plus/f.txt");
  Lien(d + u"l/sous", d + u"l/boucle");
  EXPECT_EQ(TDirectory::GetDirectories(d + u"l"), std::vector<String>{u"sous"});
  EXPECT_EQ(TDirectory::GetFiles(d + u"l", u"*.*", true), (std::vector<String>{u"a.txt", u"b.ver"}));
  EXPECT_EQ(TDirectory::GetFiles(d + u"l", u"*.*", false),
            (std::vector<String>{u"a.txt", u"b.ver", u"sous"}));
  EXPECT_EQ(TDirectory::GetFiles(d + u"l", u"*.ver", false), std::vector<String>{u"b.ver"});
  EXPECT_EQ(TDirectory::FilesCount(d + u"l"), 2);
  // Every file of the tree; the link back into it and the hidden folder are not walked.
  EXPECT_EQ(TDirectory::AllFilesCount(d + u"l", u"*.*", true), 5);
  EXPECT_EQ(TDirectory::AllFilesCount(d + u"l", u"*.*", false), 2);
  // Sub-folders are visited only when their names match the filter.
  EXPECT_EQ(TDirectory::AllFilesCount(d + u"l", u"*.txt", true), 1);
  EXPECT_EQ(TDirectory::AllFilesCount(d + u"absent", u"*.*", true), 0);
}

TEST_F(OvDirectoryArbre, CopieDeLArborescence) {
  Ecrire(d + u"src/a.txt", "nouveau");
  Ecrire(d + u"src/sous/b.txt");
  ForceDirectories(d + u"src/vide");
  ForceDirectories(d + u"src/.cache");
  Ecrire(d + u"ailleurs.txt", "dehors");
  Lien(d + u"ailleurs.txt", d + u"src/lien.txt");
  Ecrire(d + u"dst/a.txt", "ancien");
  const IPtr<IProgression> p(Construire<TProgressionComptee>());
  TDirectory::CopyDirectory(d + u"src", d + u"dst", p.get(), false);
  EXPECT_EQ(Lire(d + u"dst/a.txt"), "ancien");
  EXPECT_TRUE(FileExists(d + u"dst/sous/b.txt"));
  EXPECT_FALSE(DirectoryExists(d + u"dst/vide"));
  EXPECT_FALSE(DirectoryExists(d + u"dst/.cache"));
  EXPECT_FALSE(FileExists(d + u"dst/lien.txt"));
  EXPECT_FALSE(Systeme::EstLien(d + u"dst/lien.txt"));
  EXPECT_EQ(dynamic_cast<TProgressionComptee*>(p.get())->Pas, 2);

  TDirectory::CopyDirectory(d + u"src", d + u"dst2", nullptr, true);
  EXPECT_TRUE(DirectoryExists(d + u"dst2/vide"));
  EXPECT_EQ(Lire(d + u"dst2/a.txt"), "nouveau");
}

// A copy into a folder of the source itself ends and does not copy the copy.
TEST_F(OvDirectoryArbre, CopieDansSaPropreSourceSeTermine) {
  Ecrire(d + u"src/a.txt");
  Ecrire(d + u"src/sous/b.txt");
  TDirectory::CopyDirectory(d + u"src", d + u"src/sous/copie", nullptr, true);
  EXPECT_TRUE(FileExists(d + u"src/sous/copie/a.txt"));
  EXPECT_TRUE(FileExists(d + u"src/sous/copie/sous/b.txt"));
  EXPECT_FALSE(DirectoryExists(d + u"src/sous/copie/sous/copie"));
}

// Restores an environment variable at the end of the test.
class TVariableGardee {
 public:
  explicit TVariableGardee(const char* nom) : FNom(nom) {
    if (const char* v = std::getenv(nom)) FValeur = v, FPresente = true;
  }
  ~TVariableGardee() {
    if (FPresente) ::setenv(FNom, FValeur.c_str(), 1);
    else ::unsetenv(FNom);
  }
 private:
  const char* FNom;
  std::string FValeur;
  bool FPresente = false;
};

TEST(OvDirectoryDossiersSpeciaux, DossiersDuBureau) {
  const TVariableGardee donnees("XDG_DATA_HOME");
  const TVariableGardee maison("HOME");
  String chemin = u"x";
  TDirectory::SpecialFolder(0x7FFF, nullptr, chemin);
  EXPECT_TRUE(chemin.empty());
  ::setenv("XDG_DATA_HOME", "/donnees/essai", 1);
  TDirectory::SpecialFolder(CSIDL_COMMON_APPDATA, nullptr, chemin);
  EXPECT_EQ(chemin, u"/donnees/essai");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/essai", 1);
  TDirectory::SpecialFolder(CSIDL_APPDATA, nullptr, chemin);
  EXPECT_EQ(chemin, u"/home/essai/.local/share");
}

}  // namespace OvDirectoryTests
}  // namespace ql
