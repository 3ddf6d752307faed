#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/rtl/FileUtils.h"

using namespace ql;

namespace {

String Dossier() {
  const char* t = std::getenv("QL_TEST_TMP");
  String d = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"fileutils/";
  ForceDirectories(d);
  return d;
}

void Ecrire(const String& chemin, const std::string& contenu) {
  std::ofstream(CheminSysteme(chemin), std::ios::binary) << contenu;
}

TEST(FileUtils, PartiesDuChemin) {
  struct Cas {
    const char16_t* chemin;
    const char16_t* path;
    const char16_t* dir;
    const char16_t* nom;
    const char16_t* ext;
  };
  const Cas cas[] = {
      {u"/a/b/c.txt", u"/a/b/", u"/a/b", u"c.txt", u".txt"},
      {u"c.tar.gz", u"", u"", u"c.tar.gz", u".gz"},
      {u"/a/.profil", u"/a/", u"/a", u".profil", u""},
      {u"/fichier", u"/", u"/", u"fichier", u""},
      {u"/a/b/", u"/a/b/", u"/a/b", u"", u""},
      {u"/a.b/c", u"/a.b/", u"/a.b", u"c", u""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.chemin));
    EXPECT_EQ(ExtractFilePath(c.chemin), c.path);
    EXPECT_EQ(ExtractFileDir(c.chemin), c.dir);
    EXPECT_EQ(ExtractFileName(c.chemin), c.nom);
    EXPECT_EQ(ExtractFileExt(c.chemin), c.ext);
  }
}

TEST(FileUtils, ExtensionEtSeparateurs) {
  EXPECT_EQ(ChangeFileExt(u"/a/base.ver", u".bak"), u"/a/base.bak");
  EXPECT_EQ(ChangeFileExt(u"/a.d/base", u".vqx"), u"/a.d/base.vqx");
  EXPECT_EQ(ChangeFileExt(u"/a/.cache", u".x"), u"/a/.cache.x");
  EXPECT_EQ(ChangeFileExt(u"/a/base.ver", u""), u"/a/base");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a"), u"/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a/"), u"/a/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/a/"), u"/a");
  EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/"), u"/");
  EXPECT_EQ(ExtractFileDrive(u"//serveur/partage/dossier/f"), u"//serveur/partage");
  EXPECT_EQ(ExtractFileDrive(u"/local/f"), u"");
  EXPECT_TRUE(IsPathDelimiter(u"/a/", 3));
  EXPECT_FALSE(IsPathDelimiter(u"/a/", 4));
}

TEST(FileUtils, ExpandFileNameResoutLesPoints) {
  EXPECT_EQ(ExpandFileName(u"/a/b/../c/./d"), u"/a/c/d");
  EXPECT_EQ(ExpandFileName(u"x"), IncludeTrailingPathDelimiter(GetCurrentDir()) + u"x");
  EXPECT_EQ(ExpandFileName(u""), u"");
}

TEST(FileUtils, OperationsSurLeDisque) {
  const String d = Dossier();
  const String f = d + u"élève.txt";
  const String g = d + u"copie.txt";
  DeleteFile(f);
  DeleteFile(g);
  EXPECT_FALSE(FileExists(f));
  EXPECT_EQ(FileSize(f), -1);
  EXPECT_EQ(FileDateTime(f).Valeur, 0.0);
  Ecrire(f, "abc");
  EXPECT_TRUE(FileExists(f));
  EXPECT_FALSE(DirectoryExists(f));
  EXPECT_TRUE(DirectoryExists(d));
  EXPECT_FALSE(FileExists(d));
  EXPECT_EQ(FileSize(f), 3);
  EXPECT_GT(FileDateTime(f).Valeur, 40000.0);

  EXPECT_TRUE(CopyFile(f, g, true));
  EXPECT_FALSE(CopyFile(f, g, true));  // the destination exists
  Ecrire(f, "abcdef");
  EXPECT_TRUE(CopyFile(f, g, false));
  EXPECT_EQ(FileSize(g), 6);

  EXPECT_TRUE(RenameFile(g, f));  // replaces the target
  EXPECT_FALSE(FileExists(g));
  EXPECT_TRUE(DeleteFile(f));
  EXPECT_FALSE(DeleteFile(f));

  const String sous = d + u"x/y/z";
  EXPECT_TRUE(ForceDirectories(sous));
  EXPECT_TRUE(RemoveDir(sous));
  EXPECT_FALSE(RemoveDir(d + u"x"));  // not empty
}

// The current folder changes for the whole process: in a child of its own.
TEST(FileUtils, SetCurrentDirChangeLeDossierCourant) {
  const String d = ExcludeTrailingPathDelimiter(Dossier());
  Ecrire(d + u"/marque-dossier-courant", "x");
  EXPECT_EXIT(
      {
        const bool change = SetCurrentDir(d) && FileExists(u"marque-dossier-courant");
        const bool refuse =
            !SetCurrentDir(d + u"/absent") && !SetCurrentDir(u"") && FileExists(u"marque-dossier-courant");
        std::exit(change && refuse ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
