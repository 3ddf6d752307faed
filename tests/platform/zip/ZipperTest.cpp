#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Streams.h"
#include "platform/zip/Zipper.h"

using namespace ql;

namespace {

class Zipper : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* t = std::getenv("QL_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    d = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"zipper/" + S(info->name()) + u"/";
    std::filesystem::remove_all(CheminSysteme(d));
    ForceDirectories(d);
  }
  void Ecrire(const String& nom, const std::string& contenu) {
    std::ofstream(CheminSysteme(d + nom), std::ios::binary) << contenu;
  }
  static std::vector<Byte> Octets(const std::string& s) { return {s.begin(), s.end()}; }
  static std::string Texte(const std::vector<Byte>& v) { return {v.begin(), v.end()}; }
  String d;
};

TEST_F(Zipper, EcritUnFichierEtLeRelit) {
  Ecrire(u"base.ver", std::string(10000, 'b'));
  {
    TZipper z;
    z.SetFileName(d + u"archive.zip");
    z.AjouterFichier(d + u"base.ver", u"bases/base.ver");
    z.AjouterOctets(Octets("paramètres"), u"/élève/params.xml", 1600000000);
    EXPECT_EQ(z.NombreElements(), 2);
    z.FermerArchive();
    EXPECT_FALSE(z.Ouverte());
  }
  TLecteurZip l(d + u"archive.zip");
  ASSERT_EQ(l.Nombre(), 2);
  const Integer i = l.Chercher(u"bases/base.ver");
  ASSERT_GE(i, 0);
  EXPECT_EQ(Texte(l.Contenu(i)), std::string(10000, 'b'));
  EXPECT_EQ(l.Element(i).Taille, 10000);
  EXPECT_TRUE(l.Element(i).Compresse);
  const Integer j = l.Chercher(u"élève/params.xml");  // leading separator dropped
  ASSERT_GE(j, 0);
  EXPECT_EQ(Texte(l.Contenu(j)), "paramètres");
  // The zip date has a two-second resolution in local time; the extended field keeps it.
  EXPECT_NEAR(static_cast<double>(l.Element(j).DateUnix), 1600000000.0, 2.0);
  EXPECT_EQ(l.Chercher(u"absent"), -1);
}

TEST_F(Zipper, NomStocke) {
  EXPECT_EQ(TZipper::NomStocke(u"/a/b.txt"), u"a/b.txt");
  EXPECT_EQ(TZipper::NomStocke(u"//srv/x"), u"srv/x");
  EXPECT_EQ(TZipper::NomStocke(u"a/b.txt"), u"a/b.txt");
}

TEST_F(Zipper, DansUnFluxAvecEnTeteLocal) {
  TMemoryStream flux;
  {
    TZipper z;
    z.SetStream(&flux);
    z.AjouterOctets(Octets("contenu"), u"a.txt");
    z.FermerArchive();
  }
  ASSERT_GT(flux.GetSize(), 30 + 5);
  const Byte* o = flux.Memory();
  // Local file header: signature, then the name's length at 26 and the name at 30.
  EXPECT_EQ(o[0], 0x50);
  EXPECT_EQ(o[1], 0x4B);
  EXPECT_EQ(o[2], 0x03);
  EXPECT_EQ(o[3], 0x04);
  EXPECT_EQ(o[26], 5);
  EXPECT_EQ(o[27], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(o + 30), 5), "a.txt");
  TLecteurZip l(std::vector<Byte>(o, o + flux.GetSize()));
  ASSERT_EQ(l.Nombre(), 1);
  EXPECT_EQ(Texte(l.Contenu(0)), "contenu");
}

TEST_F(Zipper, ArchiveVide) {
  TMemoryStream flux;
  {
    TZipper z;
    z.SetStream(&flux);
    z.FermerArchive();
  }
  // The end-of-central-directory record alone: signature and 18 zero bytes.
  std::vector<Byte> attendu(22, 0);
  attendu[0] = 0x50;
  attendu[1] = 0x4B;
  attendu[2] = 0x05;
  attendu[3] = 0x06;
  EXPECT_EQ(std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize()), attendu);

  {
    TZipper z;
    z.SetFileName(d + u"vide.zip");
    z.FermerArchive();
  }
  EXPECT_EQ(FileSize(d + u"vide.zip"), 22);
  EXPECT_EQ(TLecteurZip(d + u"vide.zip").Nombre(), 0);
}

TEST_F(Zipper, AjouteAUneArchiveExistante) {
  {
    TZipper z;
    z.SetFileName(d + u"a.zip");
    z.AjouterOctets(Octets("un"), u"un.txt");
    z.AjouterOctets(Octets("deux"), u"deux.txt");
    z.FermerArchive();
  }
  {
    TZipper z;
    z.SetFileName(d + u"a.zip");
    EXPECT_EQ(z.NombreElements(), 2);
    z.AjouterOctets(Octets("DEUX"), u"deux.txt");  // replaced
    z.AjouterOctets(Octets("trois"), u"trois.txt");
  }  // closed by its destructor
  TLecteurZip l(d + u"a.zip");
  EXPECT_EQ(l.Nombre(), 3);
  EXPECT_EQ(Texte(l.Contenu(l.Chercher(u"deux.txt"))), "DEUX");
  EXPECT_EQ(Texte(l.Contenu(l.Chercher(u"un.txt"))), "un");
}

TEST_F(Zipper, EchecDEcritureLaisseLAncienneArchive) {
  {
    TZipper z;
    z.SetFileName(d + u"a.zip");
    z.AjouterOctets(Octets("un"), u"un.txt");
    z.FermerArchive();
  }
  Ecrire(u"temporaire", "x");
  {
    TZipper z;
    z.SetFileName(d + u"a.zip");
    z.AjouterFichier(d + u"temporaire", u"temporaire");
    DeleteFile(d + u"temporaire");  // gone before the archive is written
    EXPECT_THROW(z.FermerArchive(), EZipError);
  }
  TLecteurZip l(d + u"a.zip");
  EXPECT_EQ(l.Nombre(), 1);
  EXPECT_EQ(Texte(l.Contenu(0)), "un");
}

TEST_F(Zipper, UnDisqueQuiRefuseEstSignaleEtNeLaisseAucuneArchivePartielle) {
  const auto ecrireUn = [&] {
    TZipper z;
    z.SetFileName(d + u"a.zip");
    z.AjouterOctets(Octets("un"), u"un.txt");
    z.FermerArchive();
  };
  // The archive's flush, then its folder's, refused: the write is not reported as done.
  for (const TypeOperationFichier operation : {TypeOperationFichier::ofVidage, TypeOperationFichier::ofSynchronisation}) {
    PannesFichiers::Armer(operation, 1);
    EXPECT_THROW(ecrireUn(), EZipError);
    PannesFichiers::Desarmer();
  }
  ecrireUn();
  // A new empty archive whose write fails is reported and leaves no partial file.
  for (const TypeOperationFichier operation : {TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage,
                                               TypeOperationFichier::ofRenommage}) {
    PannesFichiers::Armer(operation, 1);
    TZipper z;
    z.SetFileName(d + u"vide.zip");
    EXPECT_THROW(z.FermerArchive(), EZipError);
    PannesFichiers::Desarmer();
    EXPECT_FALSE(FileExists(d + u"vide.zip"));
  }
  TLecteurZip l(d + u"a.zip");
  EXPECT_EQ(l.Nombre(), 1);
}

TEST_F(Zipper, ArchivesIllisibles) {
  EXPECT_THROW(TLecteurZip(d + u"absente.zip"), EZipError);
  EXPECT_THROW(TLecteurZip(Octets("ceci n'est pas une archive zip, pas du tout")), EZipError);
  // A real archive cut in the middle.
  TMemoryStream flux;
  {
    TZipper z;
    z.SetStream(&flux);
    z.AjouterOctets(Octets(std::string(5000, 'z')), u"z.txt");
    z.FermerArchive();
  }
  std::vector<Byte> coupe(flux.Memory(), flux.Memory() + flux.GetSize() / 2);
  EXPECT_THROW(TLecteurZip(std::move(coupe)), EZipError);
  TZipper z;
  EXPECT_THROW(z.AjouterOctets(Octets("x"), u"x"), EZipError);  // no archive open
}

}  // namespace
