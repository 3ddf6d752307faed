#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/journal/OvFile.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace {

class OvFileEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* t = std::getenv("QL_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    d = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"ovfile/" + S(info->name()) + u"/";
    std::filesystem::remove_all(CheminSysteme(d));
    ForceDirectories(d);
  }
  void Ecrire(const String& nom, const std::string& contenu) {
    std::ofstream(CheminSysteme(d + nom), std::ios::binary) << contenu;
  }
  std::string Lire(const String& nom) {
    std::ifstream in(CheminSysteme(d + nom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Lien(const String& nom) {
    struct stat st {};
    return ::lstat(CheminSysteme(d + nom).c_str(), &st) == 0;
  }
  // Sets the last-write time of a file to a local date-time.
  void DaterModification(const String& nom, TDateTime date) {
    const Int64 secondes = DateTimeToUnix(date);  // as if UTC: corrected below by the offset
    std::tm tm{};
    const std::time_t t = static_cast<std::time_t>(secondes);
    ::gmtime_r(&t, &tm);
    tm.tm_isdst = -1;
    const std::time_t local = ::mktime(&tm);
    const timespec temps[2] = {{local, 0}, {local, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, CheminSysteme(d + nom).c_str(), temps, 0), 0);
  }
  String d;
};

TEST_F(OvFileEssai, DeleteFichierLienEtDossier) {
  Ecrire(u"a.txt", "a");
  EXPECT_TRUE(TFile::Delete(d + u"a.txt"));
  EXPECT_FALSE(FileExists(d + u"a.txt"));

  errno = 0;
  EXPECT_FALSE(TFile::Delete(d + u"a.txt"));
  EXPECT_EQ(errno, ENOENT);  // the system's error is kept

  // A link to a folder goes, the folder stays.
  ForceDirectories(d + u"cible");
  ASSERT_EQ(::symlink(CheminSysteme(d + u"cible").c_str(), CheminSysteme(d + u"lien").c_str()), 0);
  EXPECT_TRUE(TFile::Delete(d + u"lien"));
  EXPECT_FALSE(Lien(u"lien"));
  EXPECT_TRUE(DirectoryExists(d + u"cible"));

  EXPECT_FALSE(TFile::Delete(d + u"cible"));  // a real folder is not a file
  EXPECT_TRUE(DirectoryExists(d + u"cible"));
}

TEST_F(OvFileEssai, ExistsNeVoitQueLesFichiers) {
  Ecrire(u"a.txt", "a");
  EXPECT_TRUE(TFile::Exists(d + u"a.txt"));
  EXPECT_FALSE(TFile::Exists(d));
  EXPECT_FALSE(TFile::Exists(d + u"b.txt"));
}

TEST_F(OvFileEssai, SameFileCompareLesOctets) {
  Ecrire(u"a", std::string(200000, 'x') + "fin");
  Ecrire(u"b", std::string(200000, 'x') + "fin");
  Ecrire(u"c", std::string(200000, 'x') + "fim");  // same size, last bytes differ
  Ecrire(u"e", "court");
  EXPECT_TRUE(TFile::SameFile(d + u"a", d + u"b"));
  EXPECT_FALSE(TFile::SameFile(d + u"a", d + u"c"));
  EXPECT_FALSE(TFile::SameFile(d + u"a", d + u"e"));
  EXPECT_THROW(TFile::SameFile(d + u"a", d + u"absent"), EFOpenError);
}

TEST_F(OvFileEssai, TailleDeLaPremiereEntree) {
  Ecrire(u"cinq.dat", "12345");
  Ecrire(u"b.dat", "12");
  ForceDirectories(d + u"dossier");
  EXPECT_EQ(TFile::GetSize(d + u"cinq.dat"), 5);
  EXPECT_EQ(TFile::GetSize(d + u"absent.dat"), 0);
  EXPECT_EQ(TFile::GetSize(d + u"dossier"), 0);
  EXPECT_EQ(TFile::GetSize(d + u"*.DAT"), 2);  // first in name order: b.dat
  EXPECT_EQ(TFile::GetSize(d + u"ci??.dat"), 5);
  EXPECT_EQ(TFile::GetSize(d + u"*.zip"), 0);
}

TEST_F(OvFileEssai, DatesDeModificationEtDeCreation) {
  Ecrire(u"a.txt", "a");
  const TDateTime date = EncodeDateTime(2021, 3, 14, 15, 9, 26, 0);
  DaterModification(u"a.txt", date);
  EXPECT_DOUBLE_EQ(TFile::LastWriteTime(d + u"a.txt").Valeur, date.Valeur);
  EXPECT_DOUBLE_EQ(TFile::LastWriteTime(d + u"*.txt").Valeur, date.Valeur);
  EXPECT_EQ(TFile::LastWriteTime(d + u"absent.txt").Valeur, 0);
  EXPECT_EQ(TFile::CreationTime(d + u"absent.txt").Valeur, 0);
  // Birth time when the file system keeps one, else the last write: never empty, never later
  // than now.
  const TDateTime creation = TFile::CreationTime(d + u"a.txt");
  EXPECT_GT(creation.Valeur, 0);
  EXPECT_LE(creation.Valeur, Now().Valeur + 1.0 / 86400);
}

TEST_F(OvFileEssai, ModifierDateDeCreationEnregistreLaDate) {
  Ecrire(u"a.txt", "a");
  const TDateTime modification = EncodeDateTime(2022, 6, 1, 8, 0, 0, 0);
  DaterModification(u"a.txt", modification);
  const TDateTime creation = EncodeDateTime(2019, 9, 2, 7, 45, 30, 250);
  TFile::ModifierDateDeCreationDuFichier(d + u"a.txt", creation);
  char v[8];
  if (::getxattr(CheminSysteme(d + u"a.txt").c_str(), OvFile::AttributDateCreation, v, sizeof v) < 0 &&
      errno == ENOTSUP)
    GTEST_SKIP() << "no extended attributes on this file system";
  EXPECT_NEAR(TFile::CreationTime(d + u"a.txt").Valeur, creation.Valeur, 1e-8);
  // The last write is left as it was.
  EXPECT_DOUBLE_EQ(TFile::LastWriteTime(d + u"a.txt").Valeur, modification.Valeur);
  // A missing file: nothing happens.
  TFile::ModifierDateDeCreationDuFichier(d + u"absent.txt", creation);
  EXPECT_FALSE(FileExists(d + u"absent.txt"));
}

TEST_F(OvFileEssai, ReplaceIllegalChars) {
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"/a:b*c?d\"e<f>g|h\\i", u"_"), u"_a_b_c_d_e_f_g_h_i");
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"c:dossier", u"-"), u"c-dossier");
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"élève 1.txt", u"_", u"é "), u"_lève_1.txt");
  EXPECT_EQ(TFile::ReplaceIllegalChars(u"a?b", u""), u"ab");
}

TEST_F(OvFileEssai, ExactFileCase) {
  Ecrire(u"Bulletin.VER", "x");
  EXPECT_EQ(TFile::ExactFileCase(d + u"bulletin.ver"), d + u"Bulletin.VER");
  EXPECT_EQ(TFile::ExactFileCase(d + u"BULLETIN.VER"), d + u"Bulletin.VER");
  EXPECT_EQ(TFile::ExactFileCase(d + u"absent.ver"), u"");
  EXPECT_EQ(TFile::ExactFileCase(d), u"");  // no file name
  // An exact match wins over another case.
  Ecrire(u"bulletin.ver", "y");
  EXPECT_EQ(TFile::ExactFileCase(d + u"bulletin.ver"), d + u"bulletin.ver");
}

TEST_F(OvFileEssai, ExpandName) {
  EXPECT_EQ(TFile::ExpandName(u"x/a.txt"), u"x/a.txt");
  EXPECT_EQ(TFile::ExpandName(u"a.txt"), IncludeTrailingPathDelimiter(GetCurrentDir()) + u"a.txt");
}

TEST_F(OvFileEssai, DroitReelDEcrireDansRepertoire) {
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(d));
  EXPECT_TRUE(std::filesystem::is_empty(CheminSysteme(d)));  // the probe file is gone
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(d + u"absent"));
  // A folder whose volume refuses new files is not writable, whatever its permissions say.
  PannesFichiers::Armer(TypeOperationFichier::ofCreation, 1);
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(d));
  PannesFichiers::Desarmer();
  ForceDirectories(d + u"lecture");
  ::chmod(CheminSysteme(d + u"lecture").c_str(), 0555);
  if (::geteuid() != 0) {
    EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(d + u"lecture"));
  }
  ::chmod(CheminSysteme(d + u"lecture").c_str(), 0755);
}

TEST_F(OvFileEssai, EstCheminUNC) {
  EXPECT_TRUE(TFile::EstCheminUNC(u"//serveur/partage/base.ver"));
  EXPECT_FALSE(TFile::EstCheminUNC(u"/serveur/partage"));
  EXPECT_FALSE(TFile::EstCheminUNC(u"relatif//x"));
  EXPECT_FALSE(TFile::EstCheminUNC(u"/"));
}

TEST_F(OvFileEssai, NomFichierTemporaire) {
  const String a = TFile::NomFichierTemporaire(d, u"sav");
  const String b = TFile::NomFichierTemporaire(d, u"sav");
  EXPECT_NE(a, b);
  EXPECT_TRUE(FileExists(a));
  EXPECT_EQ(ExtractFilePath(a), d);
  EXPECT_EQ(ExtractFileName(a).substr(0, 3), u"sav");
  EXPECT_EQ(ExtractFileExt(a), u".tmp");

  const String c = TFile::NomFichierTemporaire(d, u"sav", u".ver");
  EXPECT_EQ(ExtractFileExt(c), u".ver");
  EXPECT_FALSE(FileExists(c));
  EXPECT_FALSE(FileExists(ChangeFileExt(c, u".tmp")));  // the created file is deleted

  const String e = TFile::NomFichierTemporaire(u"", u"q");
  EXPECT_EQ(ExtractFilePath(e), GetTempDirectory());
  DeleteFile(e);
  EXPECT_EQ(TFile::NomFichierTemporaire(d + u"absent/", u"q"), u"");
}

TEST_F(OvFileEssai, TemporairesAbandonnesSupprimesAuRemplacementSuivant) {
  // What a killed replacement leaves, beside what must stay: a fresh one (a replacement may be
  // between its flush and its rename), one another opener holds, other names.
  const Int64 maintenant = static_cast<Int64>(std::time(nullptr));
  const auto vieillir = [&](const String& nom) {
    const struct timespec dates[2] = {{maintenant - 3600, 0}, {maintenant - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, CheminSysteme(d + nom).c_str(), dates, 0), 0);
  };
  for (const char16_t* nom : {u"~qlAb12Cd.tmp", u"~qlZz99Yy.tmp", u"~qlTenu01.tmp", u"~qlcourt.tmp",
                              u"~qlAb12Cd.bak", u"xxAb12Cd.tmp"}) {
    Ecrire(nom, "reste");
    vieillir(nom);
  }
  Ecrire(u"~qlFrais1.tmp", "en cours");
  const TFileStream tenu(d + u"~qlTenu01.tmp", Word(fmOpenReadWrite | fmShareExclusive));

  Ecrire(u"base.nb", "ancien");
  TMemoryStream contenu;
  contenu.WriteBuffer("nouveau", 7);
  ASSERT_TRUE(OvFile::RemplacerFichier(d + u"base.nb", &contenu));
  EXPECT_EQ(Lire(u"base.nb"), "nouveau");
  for (const char16_t* parti : {u"~qlAb12Cd.tmp", u"~qlZz99Yy.tmp"}) EXPECT_FALSE(FileExists(d + parti)) << StringToUtf8(String(parti));
  for (const char16_t* reste : {u"~qlTenu01.tmp", u"~qlFrais1.tmp", u"~qlcourt.tmp", u"~qlAb12Cd.bak", u"xxAb12Cd.tmp"})
    EXPECT_TRUE(FileExists(d + reste)) << StringToUtf8(String(reste));
  // Nothing else of the pattern is left once the holder lets go and time has passed.
  EXPECT_EQ(OvFile::SupprimerTemporairesAbandonnes(d, maintenant + 7200), 1);  // the fresh one
}

TEST_F(OvFileEssai, CopierFichier) {
  Ecrire(u"source", "nouveau");
  Ecrire(u"existant", "ancien");
  EXPECT_TRUE(OvFile::CopierFichier(d + u"source", d + u"copie", false));
  EXPECT_EQ(Lire(u"copie"), "nouveau");
  EXPECT_FALSE(OvFile::CopierFichier(d + u"source", d + u"existant", false));
  EXPECT_EQ(Lire(u"existant"), "ancien");
  EXPECT_TRUE(OvFile::CopierFichier(d + u"source", d + u"existant", true));
  EXPECT_EQ(Lire(u"existant"), "nouveau");
  EXPECT_FALSE(OvFile::CopierFichier(d + u"absent", d + u"x", true));
}

}  // namespace
