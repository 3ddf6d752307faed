#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/DisqueVolumeInformations.h"
#include "platform/rtl/FileUtils.h"

using namespace ql;

namespace DisqueVolumeInformationsTests {
using namespace ql::DisqueVolumeInformations;
namespace {

String Dossier(const char* nom) {
  const char* t = std::getenv("QL_TEST_TMP");
  const String d = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"disque/" + S(nom);
  std::filesystem::remove_all(CheminSysteme(d));
  ForceDirectories(d);
  return ExpandFileName(d);
}

String Systeme(int code) { return S(std::strerror(code)); }

TEST(DisqueVolumeInformations, StatutDepuisCodeDuSysteme) {
  struct Cas {
    int code;
    EDiskStatus statut;
  };
  const Cas cas[] = {
      {0, EDiskStatus::DS_DiskHasFiles},
      {CodeDisqueVide, EDiskStatus::DS_DiskIsEmpty},
      {ENOENT, EDiskStatus::DS_PathNotFound},
      {ENOTDIR, EDiskStatus::DS_PathNotFound},
      {ENOMEDIUM, EDiskStatus::DS_NoDiskInDrive},
      {EACCES, EDiskStatus::DS_DiskIsUnAccessible},
      {ENOSPC, EDiskStatus::DS_DiskIsFull},
      {EHOSTUNREACH, EDiskStatus::DS_NetworkUnReachable},
      {ECONNABORTED, EDiskStatus::DS_NetworkUnReachable},
      {EUCLEAN, EDiskStatus::DS_DiskIsCorrupted},
      {EMEDIUMTYPE, EDiskStatus::DS_DiskIsUnFormatted},
      {EROFS, EDiskStatus::DS_DiskIsWriteProtected},
      {E2BIG, EDiskStatus::DS_UnKnown},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(StatutDepuisCode(c.code), c.statut);
  }
}

TEST(DisqueVolumeInformations, StatutsPrets) {
  // A full disk counts as ready; every failure to reach or write does not.
  for (int s = 0; s <= static_cast<int>(EDiskStatus::DS_NetworkUnReachable); ++s) {
    const auto statut = static_cast<EDiskStatus>(s);
    const bool attendu = statut == EDiskStatus::DS_Success ||
                         statut == EDiskStatus::DS_FileNotFound ||
                         statut == EDiskStatus::DS_DiskHasFiles ||
                         statut == EDiskStatus::DS_DiskIsEmpty ||
                         statut == EDiskStatus::DS_DiskIsFull;
    EXPECT_EQ(StatutPret(statut), attendu) << s;
  }
}

TEST(DisqueVolumeInformations, SeulInconnuATexte) {
  EXPECT_EQ(MessageStatut(EDiskStatus::DS_UnKnown), u"Le disque est dans un état indéterminé.");
  for (int s = 1; s <= static_cast<int>(EDiskStatus::DS_NetworkUnReachable); ++s)
    EXPECT_EQ(MessageStatut(static_cast<EDiskStatus>(s)), u"") << s;
}

TEST(DisqueVolumeInformations, DossierVideOuAvecFichiers) {
  const String d = Dossier("lecteur");
  String message = u"ancien";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d, &message, true), EDiskStatus::DS_DiskIsEmpty);
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(d, nullptr, true));
  EXPECT_EQ(message, Systeme(ENODATA) + u" (" + d + u"/)");

  std::ofstream(CheminSysteme(d + u"/base.ver")) << "x";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d, &message, true), EDiskStatus::DS_DiskHasFiles);
  EXPECT_EQ(message, u"");  // the probe succeeded
}

TEST(DisqueVolumeInformations, CheminIntrouvableEtLecteurVide) {
  const String absent = Dossier("absent") + u"/nulle-part";
  String message;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(absent, &message, true), EDiskStatus::DS_PathNotFound);
  EXPECT_EQ(message, Systeme(ENOENT) + u" (" + absent + u"/)");
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(absent, &message, true));

  // No drive at all (a relative path): the table's text, then the drive with its separator.
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(u"relatif/base.ver", &message, false),
            EDiskStatus::DS_UnKnown);
  EXPECT_EQ(message, u"Le disque est dans un état indéterminé. (/)");
}

TEST(DisqueVolumeInformations, ReseauInjoignable) {
  TDisqueInfos infos(u"//serveur-absent/partage/bases/base.ver");
  EXPECT_EQ(infos.StrLecteur(), u"//serveur-absent/partage");
  String message;
  EXPECT_EQ(infos.GetStatutDisque(&message), EDiskStatus::DS_NetworkUnReachable);
  EXPECT_FALSE(infos.LeDisqueEstPret());
  EXPECT_EQ(message, Systeme(EHOSTUNREACH) + u" (//serveur-absent/partage/)");
}

TEST(DisqueVolumeInformations, LecteurDUnChemin) {
  EXPECT_EQ(LecteurDe(u"//srv/partage/a/b"), u"//srv/partage");
  EXPECT_EQ(LecteurDe(u"relatif/a"), u"");
  EXPECT_EQ(LecteurDe(u""), u"");
  EXPECT_EQ(LecteurDe(u"/"), u"/");
  EXPECT_EQ(LecteurDe(u"/proc/self/status"), u"/proc");  // a file system of its own

  // The drive of a temporary file is the mount point above it: same file system, and the
  // folder above it (if any) on another.
  const String d = Dossier("montage");
  const String lecteur = LecteurDe(d + u"/pas-encore/fichier.ver");
  ASSERT_FALSE(lecteur.empty());
  EXPECT_TRUE(StringView(d).starts_with(lecteur));
  struct stat sd {}, sl {}, sp {};
  ASSERT_EQ(::stat(CheminSysteme(d).c_str(), &sd), 0);
  ASSERT_EQ(::stat(CheminSysteme(lecteur).c_str(), &sl), 0);
  EXPECT_EQ(sd.st_dev, sl.st_dev);
  if (lecteur != u"/") {
    ASSERT_EQ(::stat(CheminSysteme(ExtractFileDir(lecteur)).c_str(), &sp), 0);
    EXPECT_NE(sp.st_dev, sl.st_dev);
  }
  // The object keeps the drive of a path; the class form takes it when asked.
  EXPECT_EQ(TDisqueInfos(d + u"/x.ver").StrLecteur(), lecteur);
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d + u"/x.ver", nullptr, false),
            TDisqueInfos::GetStatutDisque(lecteur, nullptr, true));
}

TEST(DisqueVolumeInformations, TypesDeDisque) {
  struct Cas {
    Int64 type;
    TypeDisque attendu;
  };
  const Cas cas[] = {
      {0x6969, TypeDisque::tdReseau},          {0xFF534D42, TypeDisque::tdReseau},
      {0x517B, TypeDisque::tdReseau},          {0xFE534D42, TypeDisque::tdReseau},
      {0x9660, TypeDisque::tdCdRom},           {0x15013346, TypeDisque::tdCdRom},
      {0x01021994, TypeDisque::tdDisqueMemoire}, {0xEF53, TypeDisque::tdFixe},
  };
  for (const Cas& c : cas) EXPECT_EQ(TypeDepuisSystemeFichiers(c.type), c.attendu) << c.type;

  EXPECT_EQ(TDisqueInfos::GetTypeDisque(u"", true), TypeDisque::tdSansRacine);
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(Dossier("type") + u"/absent", true),
            TypeDisque::tdSansRacine);
  const TypeDisque type = TDisqueInfos(Dossier("type") + u"/f").GetTypeDisque();
  EXPECT_NE(type, TypeDisque::tdSansRacine);
  EXPECT_NE(type, TypeDisque::tdInconnu);
}

// The stored flags of a file system: case rules by family, read-only added.
TEST(DisqueVolumeInformations, NomEtFlagsDuSystemeDeFichiers) {
  struct Cas {
    const char16_t* Nom;
    bool LectureSeule;
    Cardinal Flags;
  };
  const Cas cas[] = {{u"ext4", false, 0x7}, {u"xfs", true, 0x80007}, {u"vfat", false, 0x6},
                     {u"ntfs3", true, 0x80006}, {u"cifs", false, 0x6}, {u"", false, 0x7}};
  for (const Cas& c : cas) EXPECT_EQ(FlagsDepuisSystemeFichiers(c.Nom, c.LectureSeule), c.Flags) << StringToUtf8(c.Nom);

  String nom = u"avant";
  Cardinal flags = 99;
  const String d = Dossier("systeme");
  ASSERT_TRUE(TDisqueInfos::GetSystemeFichiers(d, nom, flags));
  EXPECT_FALSE(nom.empty());
  EXPECT_EQ(flags, FlagsDepuisSystemeFichiers(nom, false));
  // A volume that cannot be asked leaves both as they were.
  nom = u"avant";
  flags = 99;
  EXPECT_FALSE(TDisqueInfos::GetSystemeFichiers(d + u"absent/x", nom, flags));
  EXPECT_FALSE(TDisqueInfos::GetSystemeFichiers(u"", nom, flags));
  EXPECT_EQ(nom, u"avant");
  EXPECT_EQ(flags, 99u);
}

TEST(DisqueVolumeInformations, RepertoireApplication) {
  const String r = TDisqueInfos::GetRepertoireApplication();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back(), u'/');
  EXPECT_TRUE(FileExists(r + u"engine_tests"));
  EXPECT_EQ(TDisqueInfos::GetRepertoireApplication(), r);
}

}  // namespace

}  // namespace DisqueVolumeInformationsTests
