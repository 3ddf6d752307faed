#include "platform/rtl/Systeme.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/rtl/FileUtils.h"

namespace SystemeTests {

using namespace ql;

namespace {

String Dossier(const char* nom) {
  const char* t = std::getenv("QL_TEST_TMP");
  const String d = IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(
                       Utf8ToString(t ? t : "/tmp")) + u"systeme/" + Utf8ToString(nom));
  ForceDirectories(d);
  return d;
}

void Ecrire(const String& chemin) { std::ofstream(CheminSysteme(chemin)) << "x"; }

void Lien(const String& cible, const String& lien) {
  ::unlink(CheminSysteme(lien).c_str());
  ASSERT_EQ(::symlink(CheminSysteme(cible).c_str(), CheminSysteme(lien).c_str()), 0);
}

}  // namespace

// Kinds and order of the entries; links count as their target, except links to folders.
TEST(Systeme, FolderListingGivesKindsInNameOrder) {
  const String d = Dossier("liste");
  Ecrire(d + u"b.txt");
  Ecrire(d + u"été.ver");
  ForceDirectories(d + u"a");
  Lien(d + u"b.txt", d + u"c-fichier");
  Lien(d + u"a", d + u"d-dossier");
  Lien(d + u"absent", d + u"e-casse");

  std::vector<TEntreeDossier> entrees;
  ASSERT_EQ(Systeme::ListerDossier(d, entrees), 0);
  using T = TypeEntreeDossier;
  const std::vector<std::pair<String, T>> attendu = {
      {u"a", T::tedDossier},        {u"b.txt", T::tedFichier},  {u"c-fichier", T::tedFichier},
      {u"d-dossier", T::tedAutre},  {u"e-casse", T::tedAutre},  {u"été.ver", T::tedFichier}};
  ASSERT_EQ(entrees.size(), attendu.size());
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_EQ(entrees[i].Nom, attendu[i].first) << i;
    EXPECT_EQ(entrees[i].Genre, attendu[i].second) << i;
    EXPECT_EQ(entrees[i].EstLien, entrees[i].Nom.size() > 2 && entrees[i].Nom[1] == u'-') << i;
  }
  EXPECT_TRUE(Systeme::EstLien(d + u"d-dossier"));
  EXPECT_TRUE(Systeme::EstLien(d + u"e-casse"));
  EXPECT_FALSE(Systeme::EstLien(d + u"a"));
  EXPECT_FALSE(Systeme::EstLien(d + u"absent"));

  ASSERT_EQ(Systeme::ListerDossier(d, entrees, 2), 0);
  EXPECT_EQ(entrees.size(), 2u);

  EXPECT_EQ(Systeme::ListerDossier(d + u"absent/", entrees), ENOENT);
  EXPECT_TRUE(entrees.empty());
  EXPECT_EQ(Systeme::ListerDossier(d + u"b.txt", entrees), ENOTDIR);
}

TEST(Systeme, VolumeOfAFolderAndOfAFileInIt) {
  const String d = Dossier("volume");
  Ecrire(d + u"f");
  TInfosVolume dossier, fichier;
  ASSERT_EQ(Systeme::InfosVolume(d, dossier), 0);
  ASSERT_EQ(Systeme::Peripherique(d + u"f", fichier), 0);
  EXPECT_TRUE(dossier.EstDossier);
  EXPECT_FALSE(fichier.EstDossier);
  EXPECT_EQ(dossier.Peripherique, fichier.Peripherique);
  EXPECT_NE(dossier.TypeSystemeFichiers, 0);
  EXPECT_FALSE(dossier.LectureSeule);
  EXPECT_EQ(Systeme::InfosVolume(d + u"absent", dossier), ENOENT);
  EXPECT_FALSE(Systeme::MessageErreur(ENOENT).empty());
}

// The file-system type from a mount table: by device first, else by the longest mount point
// over the path (escaped spaces read back); short or broken lines are passed over.
TEST(Systeme, FileSystemTypeFromTheMountTable) {
  const std::string table =
      "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
      "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
      "28 27 0:25 / /mnt/cle\\040usb rw,relatime shared:4 - vfat /dev/sdb1 rw\n"
      "29 27 0:26 / /mnt rw - tmpfs tmpfs rw\n"
      "30 27 0:27 / /srv rw - btrfs /dev/sdc rw\n"
      "31 27 0:28 / /srv rw - xfs /dev/sdd rw\n"
      "broken line\n"
      "32 27 0:29 / /x rw -\n";
  struct Cas {
    unsigned Majeur, Mineur;
    const char* Chemin;
    const char* Type;
  };
  const Cas cas[] = {{254, 0, "/home/a", "ext4"},       {0, 25, "/anything", "vfat"},
                     {9, 9, "/mnt/cle usb/f", "vfat"},  {9, 9, "/mnt/cle", "tmpfs"},
                     {9, 9, "/mntx/f", "ext4"},         {9, 9, "/srv/base", "xfs"},
                     {0, 29, "relatif", ""},             {9, 9, "relatif", ""}};
  for (const Cas& c : cas)
    EXPECT_EQ(Systeme::TypeMontage(table, makedev(c.Majeur, c.Mineur), c.Chemin), c.Type) << c.Chemin;
  EXPECT_EQ(Systeme::TypeMontage("", makedev(254, 0), "/"), "");

  TInfosVolume volume;
  ASSERT_EQ(Systeme::InfosVolume(Dossier("montage"), volume), 0);
  EXPECT_FALSE(volume.NomSystemeFichiers.empty());  // this machine's own table
}

// Kind, size and modification time of a file, a folder and a link; a missing path says so.
TEST(Systeme, FileInformationFollowsLinks) {
  const String d = Dossier("infos");
  DeleteFile(d + u"f");
  std::ofstream(CheminSysteme(d + u"f")) << "12345";
  Lien(d + u"f", d + u"lien");
  struct stat st {};
  ASSERT_EQ(::stat(CheminSysteme(d + u"f").c_str(), &st), 0);

  for (const String& chemin : {d + u"f", d + u"lien"}) {
    TInfosFichier infos;
    ASSERT_EQ(Systeme::InfosFichier(chemin, infos), 0);
    EXPECT_FALSE(infos.EstDossier);
    EXPECT_EQ(infos.Taille, 5);
    EXPECT_EQ(infos.ModificationSecondes, st.st_mtim.tv_sec);
    EXPECT_EQ(infos.ModificationNanosecondes, st.st_mtim.tv_nsec);
    if (infos.NaissanceConnue) {
      EXPECT_LE(infos.NaissanceSecondes, infos.ModificationSecondes);
    }
  }
  TInfosFichier infos;
  ASSERT_EQ(Systeme::InfosFichier(d, infos), 0);
  EXPECT_TRUE(infos.EstDossier);
  infos.Taille = 7;
  EXPECT_EQ(Systeme::InfosFichier(d + u"absent", infos), ENOENT);
  EXPECT_EQ(infos.Taille, 0);
  EXPECT_EQ(Systeme::InfosFichier(u"", infos), ENOENT);
}

TEST(Systeme, ExtendedAttributeRoundTrip) {
  const String d = Dossier("attributs");
  DeleteFile(d + u"f");  // a new file: attributes stay with a file that is only rewritten
  Ecrire(d + u"f");
  std::string valeur;
  EXPECT_FALSE(Systeme::LireAttribut(d + u"f", "user.quillary.essai", valeur));
  if (!Systeme::EcrireAttribut(d + u"f", "user.quillary.essai", "1234567890"))
    GTEST_SKIP() << "the file system of the test folder keeps no extended attributes";
  ASSERT_TRUE(Systeme::LireAttribut(d + u"f", "user.quillary.essai", valeur));
  EXPECT_EQ(valeur, "1234567890");
  EXPECT_FALSE(Systeme::EcrireAttribut(d + u"absent", "user.quillary.essai", "1"));
}

// The argument reaches the program as one argument, untouched by any shell: the started program
// creates exactly the file named, spaces and semicolons included.
TEST(Systeme, ProgramStartsWithItsArgumentsAsTheyStand) {
  const String d = Dossier("programme");
  const String cible = d + u"a b;c";
  DeleteFile(cible);
  ASSERT_EQ(Systeme::LancerProgramme("touch", {CheminSysteme(cible)}), 0);
  // The program runs aside; its end is not waited for by the caller. Poll without sleeping a
  // fixed time: the check is bounded by the number of tries.
  for (int i = 0; i < 2000000 && !FileExists(cible); ++i) sched_yield();
  EXPECT_TRUE(FileExists(cible));
  EXPECT_EQ(Systeme::LancerProgramme("quillary-programme-absent", {}), ENOENT);
}

// A block of several MiB then comes from the heap, not from a mapping of its own, and stays with
// the process once freed.
TEST(Systeme, FreedMemoryStaysWithTheProcess) {
  Systeme::GarderMemoireLiberee();
  const struct mallinfo2 avant = mallinfo2();
  void* bloc = std::malloc(std::size_t(8) << 20);
  ASSERT_NE(bloc, nullptr);
  static_cast<volatile char*>(bloc)[0] = 1;
  const struct mallinfo2 pendant = mallinfo2();
  EXPECT_EQ(pendant.hblkhd, avant.hblkhd);
  std::free(bloc);
  EXPECT_EQ(mallinfo2().arena, pendant.arena);
}

TEST(Systeme, OwnProgramAndProcess) {
  EXPECT_TRUE(FileExists(Systeme::FichierProgramme()));
  EXPECT_EQ(Systeme::NumeroProcessus(), Integer(::getpid()));
}

}  // namespace SystemeTests

namespace SystemeTests {
using namespace ql;

// A lock is held by one opening at a time; a file that cannot be made gives -1.
TEST(SystemeVerrous, VerrouExclusifEtDossierPrive) {
  const String d = Dossier("verrous");
  const int premier = Systeme::PrendreVerrouExclusif(d + u"place.lock");
  ASSERT_GE(premier, 0);
  EXPECT_EQ(Systeme::PrendreVerrouExclusif(d + u"place.lock"), -2);
  Systeme::RendreVerrou(premier);
  const int second = Systeme::PrendreVerrouExclusif(d + u"place.lock");
  EXPECT_GE(second, 0);
  Systeme::RendreVerrou(second);
  EXPECT_EQ(Systeme::PrendreVerrouExclusif(d + u"absent/place.lock"), -1);

  ASSERT_TRUE(Systeme::CreerDossierPrive(d + u"prive/sous"));
  struct stat st {};
  ASSERT_EQ(::stat(CheminSysteme(d + u"prive/sous").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  Ecrire(d + u"fichier");
  EXPECT_FALSE(Systeme::CreerDossierPrive(d + u"fichier"));
  EXPECT_EQ(Systeme::NumeroUtilisateur(), static_cast<Integer>(::getuid()));
}
}  // namespace SystemeTests

namespace SystemeTests {

// A file without any write permission is marked read-only, whoever may still write it; a
// missing file is neither read-only nor writable.
TEST(Systeme, MarqueLectureSeuleEtDroitDEcriture) {
  const String d = Dossier("lecture_seule");
  const String fichier = d + u"f.txt";
  Ecrire(fichier);
  ASSERT_EQ(::chmod(CheminSysteme(fichier).c_str(), 0644), 0);
  EXPECT_FALSE(Systeme::EstEnLectureSeule(fichier));
  EXPECT_TRUE(Systeme::PeutEcrire(fichier));
  ASSERT_EQ(::chmod(CheminSysteme(fichier).c_str(), 0444), 0);
  EXPECT_TRUE(Systeme::EstEnLectureSeule(fichier));
  // An administrator may write any file; anyone else may not write this one.
  EXPECT_EQ(Systeme::PeutEcrire(fichier), ::geteuid() == 0);
  EXPECT_FALSE(Systeme::EstEnLectureSeule(d + u"absent.txt"));
  EXPECT_FALSE(Systeme::PeutEcrire(d + u"absent.txt"));
  ::chmod(CheminSysteme(fichier).c_str(), 0644);
}

}  // namespace SystemeTests
