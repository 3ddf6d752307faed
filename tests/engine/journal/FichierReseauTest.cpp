#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/journal/FichierReseau.h"
#include "engine/journal/OvFactoryGUID.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"

using namespace ql;
namespace fs = std::filesystem;
using Mode = TypeModeOuvertureFichier;

namespace {

std::string LireOctets(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void EcrireOctets(const fs::path& p, const std::string& octets) {
  std::ofstream f(p, std::ios::binary);
  f << octets;
}

class FichierReseauTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::path(::testing::TempDir()) / "fichierreseau" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  void TearDown() override { fs::remove_all(dossier); }
  String Chemin(const char* nom) const { return Utf8ToString((dossier / nom).string()); }
  std::size_t NombreFichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier), {}));
  }
  fs::path dossier;
};

const TClasseFormatter Binaire = ClasseFormatter<TBinaryFormatter>();

// A formatter class whose construction fails a given number of times, then succeeds.
Integer EchecsRestants = 0;
Integer Essais = 0;
const TInfoClasseFormatter Capricieux{
    TBinaryFormatter::ClassInfo(),
    +[](const TEncoding* e, bool lever, TStream* flux, bool possede,
        IInterface* controleur) -> TCustomFormatter* {
      ++Essais;
      if (EchecsRestants > 0) {
        --EchecsRestants;
        throw EFOpenError(u"refusé");
      }
      return Construire<TBinaryFormatter>(e, lever, flux, possede, controleur);
    }};

}  // namespace

TEST_F(FichierReseauTest, MissingFileIsCreatedOnlyWhenAsked) {
  try {
    TFichierReseau f(Chemin("absent.dat"), Mode::GOF_LectureEcriture, Binaire, false, false, false);
    FAIL() << "no exception";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + Chemin("absent.dat"));
  }
  EXPECT_EQ(NombreFichiers(), 0u);

  TFichierReseau f(Chemin("neuf.dat"), Mode::GOF_LectureEcriture, Binaire, true, false, false);
  EXPECT_TRUE(fs::exists(dossier / "neuf.dat"));
  EXPECT_TRUE(f.EstValide());
  // The file's formatter writes in the binary form, through the open file.
  f.EcrireString(u"é");
  f.EcrireWord(0x0102);
  EXPECT_EQ(LireOctets(dossier / "neuf.dat"), std::string("\x02\0\0\0\xC3\xA9\x02\x01", 8));
}

TEST_F(FichierReseauTest, RelativeNameIsExpandedInTheMessage) {
  const String courant = GetCurrentDir();
  ASSERT_EQ(::chdir((dossier).c_str()), 0);
  try {
    TFichierReseau f(u"absent.dat", Mode::GOF_LectureSeule, Binaire, false, false, false);
    ADD_FAILURE() << "no exception";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + Chemin("absent.dat"));
  }
  ASSERT_EQ(::chdir(CheminSysteme(courant).c_str()), 0);
}

TEST_F(FichierReseauTest, ExistingFileIsKeptOrEmptiedAsAsked) {
  EcrireOctets(dossier / "base.dat", "contenu");
  {
    TFichierReseau f(Chemin("base.dat"), Mode::GOF_LectureSeule, Binaire, false, false, false);
    EXPECT_EQ(f.GetFlux()->GetSize(), 7);
  }
  {
    TFichierReseau f(Chemin("base.dat"), Mode::GOF_LectureEcriture, Binaire, false, true, false);
    EXPECT_EQ(f.GetFlux()->GetSize(), 0);
  }
  EXPECT_EQ(LireOctets(dossier / "base.dat"), "");
  // The copy moved aside is gone.
  EXPECT_EQ(NombreFichiers(), 1u);
}

TEST_F(FichierReseauTest, EmptyingThatFailsLeavesTheFormerContent) {
  EcrireOctets(dossier / "base.dat", "précieux");
  EchecsRestants = 1000;
  Essais = 0;
  EXPECT_THROW(TFichierReseau(Chemin("base.dat"), Mode::GOF_LectureEcriture, &Capricieux, false,
                              true, false),
               EFOpenError);
  EXPECT_EQ(Essais, 1);
  EXPECT_EQ(LireOctets(dossier / "base.dat"), "précieux");
  EXPECT_EQ(NombreFichiers(), 1u);

  // With retry: a bounded number of attempts, then the content is back as well.
  Essais = 0;
  EXPECT_THROW(
      TFichierReseau(Chemin("base.dat"), Mode::GOF_LectureEcriture, &Capricieux, false, true, true),
      EFOpenError);
  EXPECT_EQ(Essais, FichierReseau::NombreEssaisOuverture);
  EXPECT_EQ(LireOctets(dossier / "base.dat"), "précieux");
  EXPECT_EQ(NombreFichiers(), 1u);
  EchecsRestants = 0;
}

TEST_F(FichierReseauTest, RetriedOpeningSucceedsAfterPassingFailures) {
  EcrireOctets(dossier / "base.dat", "abc");
  EchecsRestants = 2;
  Essais = 0;
  TFichierReseau f(Chemin("base.dat"), Mode::GOF_LectureEcriture, &Capricieux, false, true, true);
  EXPECT_EQ(Essais, 3);
  EXPECT_EQ(f.GetFlux()->GetSize(), 0);
  EXPECT_EQ(NombreFichiers(), 1u);
}

TEST_F(FichierReseauTest, MemoryFileAndCopyOfAnOpenFile) {
  TFichierReseau memoire(nullptr, Binaire, true);
  EXPECT_FALSE(memoire.EstValide());
  memoire.EcrireLongWord(0x64636261);
  TFichierReseau copie(&memoire, nullptr, Chemin("copie.dat"), Mode::GOF_LectureEcriture, true,
                       false, false);
  EXPECT_EQ(copie.GetClasseFormatter(), Binaire);
  EXPECT_EQ(LireOctets(dossier / "copie.dat"), "abcd");
  EXPECT_TRUE(copie.EstValide());
}

TEST_F(FichierReseauTest, BinaryFormatterIsTheFormattersOwn) {
  TFichierReseau f(nullptr, Binaire, true);
  const IPtr<IBinaryFormatter> binaire = QueryAs<IBinaryFormatter>(static_cast<IFormatter*>(&f));
  ASSERT_TRUE(binaire);
  EXPECT_EQ(dynamic_cast<TCustomFormatter*>(binaire.get()), f.GetFormatter());
  // The formatter counts on the open file, and does not free itself with that count.
  EXPECT_EQ(f.CompteurReferences(), 1);
  const IPtr<IFormatter> parLeFormatter = QueryAs<IFormatter>(binaire);
  EXPECT_EQ(static_cast<IFormatter*>(&f), parLeFormatter.get());
}

namespace {

// Runs `corps` while a child process holds the file open in `mode`.
template <typename Corps>
void PendantQuUnAutreProcessusTient(const String& nom, Mode mode, Corps corps) {
  int versParent[2];
  int versEnfant[2];
  ASSERT_EQ(::pipe(versParent), 0);
  ASSERT_EQ(::pipe(versEnfant), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    char c = 0;
    try {
      TFichierReseau tenu(nom, mode, ClasseFormatter<TBinaryFormatter>(), false, false, false);
      c = 1;
      (void)!::write(versParent[1], &c, 1);
      (void)!::read(versEnfant[0], &c, 1);
    } catch (...) {
      (void)!::write(versParent[1], &c, 1);
    }
    ::_exit(0);
  }
  char pret = 0;
  ASSERT_EQ(::read(versParent[0], &pret, 1), 1);
  ASSERT_EQ(pret, 1) << "the child could not open the file";
  corps();
  const char fin = 0;
  (void)!::write(versEnfant[1], &fin, 1);
  int etat = 0;
  ::waitpid(enfant, &etat, 0);
  for (int fd : {versParent[0], versParent[1], versEnfant[0], versEnfant[1]}) ::close(fd);
}

struct CasPartage {
  Mode Tenu;
  Mode Demande;
  bool Reussit;
};

}  // namespace

TEST_F(FichierReseauTest, ModesKeepOtherProcessesOutAsTheySay) {
  const CasPartage cas[] = {
      {Mode::GOF_LectureEcritureExclusive, Mode::GOF_LectureSeule, false},
      {Mode::GOF_LectureEcritureExclusive, Mode::GOF_LectureSeuleExclusive, false},
      {Mode::GOF_LectureEcriture, Mode::GOF_LectureSeule, true},
      {Mode::GOF_LectureEcriture, Mode::GOF_LectureEcriture, false},
      {Mode::GOF_LectureEcriture, Mode::GOF_LectureSeuleExclusive, false},
      {Mode::GOF_LectureSeule, Mode::GOF_LectureEcriture, true},
      {Mode::GOF_LectureSeule, Mode::GOF_LectureEcritureExclusive, false},
      {Mode::GOF_LectureSeuleExclusive, Mode::GOF_LectureSeule, true},
      {Mode::GOF_LectureSeuleExclusive, Mode::GOF_Aucun, true},
      {Mode::GOF_LectureSeuleExclusive, Mode::GOF_LectureEcriture, false},
  };
  EcrireOctets(dossier / "base.dat", "contenu");
  const String nom = Chemin("base.dat");
  for (const CasPartage& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Tenu) << " / " << int(c.Demande));
    PendantQuUnAutreProcessusTient(nom, c.Tenu, [&] {
      if (c.Reussit) {
        EXPECT_NO_THROW(TFichierReseau(nom, c.Demande, Binaire, false, false, false));
      } else {
        EXPECT_THROW(TFichierReseau(nom, c.Demande, Binaire, false, false, false), EFOpenError);
      }
    });
  }
}

TEST_F(FichierReseauTest, FileHeldElsewhereIsNeverEmptied) {
  EcrireOctets(dossier / "base.dat", "contenu");
  const String nom = Chemin("base.dat");
  PendantQuUnAutreProcessusTient(nom, Mode::GOF_LectureSeule, [&] {
    EXPECT_THROW(TFichierReseau(nom, Mode::GOF_LectureEcriture, Binaire, false, true, false),
                 EFCreateError);
  });
  EXPECT_EQ(LireOctets(dossier / "base.dat"), "contenu");
  EXPECT_EQ(NombreFichiers(), 1u);
}

TEST(OvFactoryGUIDTest, TextForms) {
  const String texte = TOvFactoryGUID::CreateGUID();
  ASSERT_EQ(texte.size(), 38u);
  TGUID g;
  EXPECT_TRUE(TGUID::TryParse(texte, g));
  EXPECT_EQ(texte, UpperCase(texte));
  EXPECT_NE(texte, TOvFactoryGUID::CreateGUID());

  const String hexa = TOvFactoryGUID::CreateGUIDHexa();
  ASSERT_EQ(hexa.size(), 32u);
  EXPECT_EQ(hexa.find_first_not_of(u"0123456789ABCDEF"), String::npos);
  // Memory order, each byte high digit first.
  EXPECT_EQ(TOvFactoryGUID::GUIDEnHexa(QL_GUID("{01020304-0506-0708-090A-0B0C0D0E0F10}")),
            u"0403020106050807090A0B0C0D0E0F10");
}
