#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/CompresseurAbZipper.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/zip/Zipper.h"

using namespace ql;

namespace {

class TProgressionEssai : public TObjetInterfacable, public IProgression {
  QL_CLASS(TProgressionEssai, TObjetInterfacable)

 public:
  TProgressionEssai() : TObjetInterfacable(true) {}
  bool Interrompu() override { return false; }
  void SetTexte(StringView) override {}
  void SetTexteInfoProgression(StringView) override {}
  void SetValeur(Cardinal v) override { Valeur = Integer(v); }
  void SetValeurMin(Cardinal v) override { Minimum = Integer(v); }
  void SetValeurMax(Cardinal v) override { Maximum = Integer(v); }
  void Avancer(Cardinal v) override { Valeur += Integer(v); }
  void SetOptions(TOvPatienceOptions o) override { Options = o; }
  TOvPatienceOptions GetOptions() override { return Options; }
  void Afficher() override {}
  void Masquer() override {}

  Integer Valeur = -1, Minimum = -1, Maximum = -1;
  TOvPatienceOptions Options;
};

class CompresseurAbZipper : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* t = std::getenv("QL_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    d = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"compresseur/" + S(info->name()) + u"/";
    std::filesystem::remove_all(CheminSysteme(d));
    ForceDirectories(d);
  }
  void Ecrire(const String& nom, const std::string& contenu) {
    ForceDirectories(ExtractFileDir(d + nom));
    std::ofstream(CheminSysteme(d + nom), std::ios::binary) << contenu;
  }
  static std::string Texte(const std::vector<Byte>& v) { return {v.begin(), v.end()}; }
  // The stored names of an archive, in name order.
  static std::vector<String> Noms(TLecteurZip& l) {
    std::vector<String> r;
    for (Integer i = 0; i < l.Nombre(); ++i) r.push_back(l.Element(i).Nom);
    std::sort(r.begin(), r.end());
    return r;
  }
  String d;
};

TEST_F(CompresseurAbZipper, NomDuFichierZip) {
  struct Cas {
    const char16_t* nom;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"sauvegarde", u"sauvegarde.zip"},
      {u"sauvegarde.ZIP", u"sauvegarde.ZIP"},
      {u"sauvegarde.Zip", u"sauvegarde.Zip"},
      {u"sauvegarde.ver", u"sauvegarde.ver.zip"},
      {u"sauvegarde.zip.bak", u"sauvegarde.zip.bak.zip"},
  };
  for (const Cas& c : cas) {
    TZipper z;
    Possede<TCompresseurAbZipper> comp = CreerPossede<TCompresseurAbZipper>(&z);
    comp->SetNomFichierZip(d + c.nom);
    EXPECT_EQ(z.FileName(), d + c.attendu);
  }
  // The name given at creation goes the same way.
  TZipper z;
  Possede<TCompresseurAbZipper> comp = CreerPossede<TCompresseurAbZipper>(d + u"archive", &z);
  EXPECT_EQ(z.FileName(), d + u"archive.zip");
}

TEST_F(CompresseurAbZipper, AjouterFichierAvecEtSansBaseDirectory) {
  Ecrire(u"base/sous/eleves.ver", "eleves");
  Ecrire(u"base/reel.dat", "reel");
  Ecrire(u"ailleurs.txt", "ailleurs");
  TZipper z;
  {
    Possede<TCompresseurAbZipper> comp = CreerPossede<TCompresseurAbZipper>(d + u"a.zip", &z);
    comp->SetBaseDirectory(d + u"base/");
    EXPECT_TRUE(comp->AjouterFichier(d + u"base/sous/eleves.ver", true, u""));
    EXPECT_TRUE(comp->AjouterFichier(u"virtuel/nom.dat", false, d + u"base/reel.dat"));
    // Not under the base directory: the name is kept whole.
    EXPECT_TRUE(comp->AjouterFichier(d + u"ailleurs.txt", true, u""));
    EXPECT_FALSE(comp->AjouterFichier(d + u"base/absent.ver", true, u""));
    comp->AjouterFichier(d + u"base/reel.dat", false);  // the two-argument form
    z.FermerArchive();
  }
  TLecteurZip l(d + u"a.zip");
  const String complet = TZipper::NomStocke(d);
  std::vector<String> attendus{complet + u"ailleurs.txt", complet + u"base/reel.dat",
                               u"sous/eleves.ver", u"virtuel/nom.dat"};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Noms(l), attendus);
  EXPECT_EQ(Texte(l.Contenu(l.Chercher(u"sous/eleves.ver"))), "eleves");
  EXPECT_EQ(Texte(l.Contenu(l.Chercher(u"virtuel/nom.dat"))), "reel");
}

TEST_F(CompresseurAbZipper, AjouterFichiersAvecFiltre) {
  Ecrire(u"base/racine/a.txt", "a");
  Ecrire(u"base/racine/b.log", "b");
  Ecrire(u"base/racine/sous/c.txt", "c");
  Ecrire(u"base/racine/sous/plus/e.txt", "e");
  Ecrire(u"base/racine/Exclu/d.txt", "d");
  ASSERT_EQ(::symlink(CheminSysteme(d + u"base/racine/sous").c_str(),
                      CheminSysteme(d + u"base/racine/boucle").c_str()),
            0);
  TZipper z;
  TProgressionEssai* progression = Construire<TProgressionEssai>();
  const IPtr<IProgression> garde(progression);
  {
    Possede<TCompresseurAbZipper> comp = CreerPossede<TCompresseurAbZipper>(d + u"a.zip", &z);
    comp->SetBaseDirectory(d + u"base/");
    comp->SetProgression(progression);
    EXPECT_EQ(progression->Minimum, 0);
    EXPECT_EQ(progression->Valeur, 0);
    EXPECT_TRUE(progression->Options.Contains(TOvPatienceOption::OvPOChiffreProgression));
    // A relative folder is taken under the base directory; excluded names ignore case.
    EXPECT_EQ(comp->AjouterFichiersAvecFiltre(u"racine", u"*", true, {u"EXCLU"}), 4);
    EXPECT_EQ(comp->NombreFichiersArchives(), 4);
    EXPECT_EQ(progression->Maximum, 4);
    EXPECT_EQ(progression->Valeur, 4);
    // Sub-folders are walked only when their names match the filter too.
    EXPECT_EQ(comp->AjouterFichiersAvecFiltre(d + u"base/racine", u"*.TXT", true, {}), 1);
    EXPECT_EQ(comp->NombreFichiersArchives(), 5);
    z.FermerArchive();
  }
  TLecteurZip l(d + u"a.zip");
  EXPECT_EQ(Noms(l), (std::vector<String>{u"racine/a.txt", u"racine/b.log", u"racine/sous/c.txt",
                                          u"racine/sous/plus/e.txt"}));
}

TEST_F(CompresseurAbZipper, AjouterFichierDepuisStream) {
  Ecrire(u"base/date.ver", "sur disque");
  const timespec temps[2] = {{1500000000, 0}, {1500000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, CheminSysteme(d + u"base/date.ver").c_str(), temps, 0), 0);
  TMemoryStream memoire;
  memoire.WriteBuffer("en memoire", 10);  // read from its start whatever its position
  TZipper z;
  {
    Possede<TCompresseurAbZipper> comp = CreerPossede<TCompresseurAbZipper>(&z);
    z.SetFileName(d + u"a.zip");
    comp->SetBaseDirectory(d + u"base/");
    EXPECT_TRUE(comp->AjouterFichierDepuisStream(d + u"base/virtuel.txt", &memoire, true));
    {
      TFileStream fichier(d + u"base/date.ver", fmOpenRead);
      EXPECT_TRUE(comp->AjouterFichierDepuisStream(d + u"base/date.ver", &fichier, true));
      EXPECT_FALSE(comp->AjouterFichierDepuisStream(d + u"base/absent.ver", &fichier, true));
    }
    EXPECT_FALSE(comp->AjouterFichierDepuisStream(u"x", nullptr, false));
    z.FermerArchive();
  }
  TLecteurZip l(d + u"a.zip");
  EXPECT_EQ(Noms(l), (std::vector<String>{u"date.ver", u"virtuel.txt"}));
  EXPECT_EQ(Texte(l.Contenu(l.Chercher(u"virtuel.txt"))), "en memoire");
  const Integer i = l.Chercher(u"date.ver");
  EXPECT_EQ(Texte(l.Contenu(i)), "sur disque");
  EXPECT_NEAR(static_cast<double>(l.Element(i).DateUnix), 1500000000.0, 2.0);
}

TEST_F(CompresseurAbZipper, VersLeFluxDuComposant) {
  Ecrire(u"f.txt", "contenu");
  TMemoryStream flux;
  TZipper z;
  z.SetStream(&flux);
  Possede<TCompresseurAbZipper> comp = CreerPossede<TCompresseurAbZipper>(&z);
  EXPECT_TRUE(comp->AjouterFichier(d + u"f.txt", false, u""));
  z.FermerArchive();
  TLecteurZip l(std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize()));
  ASSERT_EQ(l.Nombre(), 1);
  EXPECT_EQ(l.Element(0).Nom, TZipper::NomStocke(d + u"f.txt"));
}

}  // namespace
