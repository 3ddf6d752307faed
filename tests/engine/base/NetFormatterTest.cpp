#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FichierReseau.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetFormatter.h"
#include "platform/rtl/Exception.h"

using namespace ql;
namespace fs = std::filesystem;

namespace {

// Recognises files beginning with "QL" and named ".ess"; the version is a count of bytes after
// the first word, then the numbers.
class TFormatEssai : public TNetFormatter {
  QL_NET_FORMATTER(TFormatEssai, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter*) {
    return premierMot == 0x4C51 && extension == u".ess";
  }
  static Byte GenreFichier() { return 3; }
  Integer LireVersionFichier(TypeVersion& version, Byte& genre) override {
    GetFlux()->SetPosition(2);
    Byte nombre = 0;
    if (LireByte(nombre) < 0 || nombre > GetFlux()->GetSize() - GetFlux()->GetPosition()) return -1;
    version.Numeros.resize(nombre);
    for (Byte& n : version.Numeros) LireByte(n);
    genre = GenreFichier();
    return 1;
  }
};

// Recognises any ".vid" file whose first word is 0, and never reads its version; writes texts
// in the legacy code page.
class TFormatVide : public TNetFormatter {
  QL_NET_FORMATTER(TFormatVide, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;
  static bool ReconnaitFichier(Word premierMot, const String& extension, IFormatter*) {
    return premierMot == 0 && extension == u".vid";
  }
  static const TEncoding* EncodageTexte() { return TEncoding::ANSI(); }
  static Byte GenreFichier() { return 1; }
  Integer LireVersionFichier(TypeVersion& version, Byte&) override {
    version.Numeros = {9};  // a failing reader may leave anything behind
    return -1;
  }
};

// Recognises ".err" files and fails while reading their version, as the reader of a damaged
// file does.
class TFormatIllisible : public TNetFormatter {
  QL_NET_FORMATTER(TFormatIllisible, TNetFormatter)

 public:
  using TNetFormatter::TNetFormatter;
  static bool ReconnaitFichier(Word, const String& extension, IFormatter*) {
    return extension == u".err";
  }
  static Byte GenreFichier() { return 2; }
  Integer LireVersionFichier(TypeVersion&, Byte&) override {
    throw EReadError(u"Erreur de lecture du flux");
  }
};

class TListeEssai : public TListeNetFormatterClass {
  QL_CLASS(TListeEssai, TListeNetFormatterClass)

 protected:
  void EnregistrerClasses() override {
    FClasseEcriture = TFormatEssai::ClasseNetFormatter();
    FClassesLecture = {TFormatVide::ClasseNetFormatter(), TFormatEssai::ClasseNetFormatter(),
                       TFormatIllisible::ClasseNetFormatter()};
  }
};

// A data file over an open file of our own, in memory.
class TFichierEssai : public TNetFichier {
  QL_CLASS(TFichierEssai, TNetFichier)

 public:
  explicit TFichierEssai(String extension)
      : TNetFichier(nullptr, std::move(extension), ClasseFormatter<TBinaryFormatter>()) {
    SetFichierReseau(CreerPossede<TFichierReseau>(nullptr, ClasseFormatter<TBinaryFormatter>(), true));
  }
};

class NetFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::path(::testing::TempDir()) / "netformatter" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    liste = IPtr<IListeNetFormatterClass>(Construire<TListeEssai>());
  }
  void TearDown() override { fs::remove_all(dossier); }
  String Fichier(const char* nom, const std::string& octets) const {
    std::ofstream(dossier / nom, std::ios::binary) << octets;
    return Utf8ToString((dossier / nom).string());
  }
  fs::path dossier;
  IPtr<IListeNetFormatterClass> liste;
};

}  // namespace

TEST_F(NetFormatterTest, ClassIsRecognisedByFirstWordAndExtension) {
  EXPECT_EQ(liste->GetClasseEcriture(), TFormatEssai::ClasseNetFormatter());
  const Possede<TFichierEssai> tenu(Construire<TFichierEssai>(u".ess"));
  TFichierEssai* fichier = tenu.get();
  TStream* flux = fichier->GetFichierReseau()->GetFlux();
  flux->WriteBuffer("QL\x02", 3);
  EXPECT_EQ(liste->TrouverClasseLecture(fichier), TFormatEssai::ClasseNetFormatter());
  EXPECT_EQ(flux->GetPosition(), 3);  // kept
  EXPECT_EQ(liste->TrouverClasseLectureDansFormatter(fichier->GetFichierReseau(), u".vid"),
            nullptr);

  // Streams of 0 and 1 byte are offered with first word 0.
  for (Int64 taille : {0, 1}) {
    flux->SetSize(taille);
    EXPECT_EQ(liste->TrouverClasseLectureDansFormatter(fichier->GetFichierReseau(), u".vid"),
              TFormatVide::ClasseNetFormatter());
  }
}

TEST_F(NetFormatterTest, ExaminingAFileGivesItsCode) {
  TClasseNetFormatter classe = nullptr;
  Byte genre = 0;
  TypeVersion version;

  EXPECT_EQ(liste->ExaminerFichier(Fichier("b.ess", std::string("QL\x03\x07\x02\x01", 6)), classe,
                                   genre, version),
            1);
  EXPECT_EQ(classe, TFormatEssai::ClasseNetFormatter());
  EXPECT_EQ(genre, 3);
  EXPECT_EQ(version.Numeros, (std::vector<Byte>{7, 2, 1}));

  EXPECT_EQ(liste->ExaminerFichier(Fichier("b.txt", "QL\x01\x01"), classe, genre, version), -1);
  EXPECT_EQ(classe, nullptr);
  EXPECT_TRUE(version.Numeros.empty());

  EXPECT_EQ(liste->ExaminerFichier(Fichier("v.vid", ""), classe, genre, version), -1);
  EXPECT_EQ(classe, TFormatVide::ClasseNetFormatter());
  EXPECT_TRUE(version.Numeros.empty());

  version.Numeros = {1};
  EXPECT_EQ(liste->ExaminerFichier(Utf8ToString((dossier / "absent.ess").string()), classe, genre,
                                   version),
            -3);
  EXPECT_TRUE(version.Numeros.empty());
}

TEST_F(NetFormatterTest, FileLockedExclusivelyByAnotherProcessGivesMinus2) {
  const String nom = Fichier("b.ess", std::string("QL\x01\x05", 4));
  int versParent[2];
  int versEnfant[2];
  ASSERT_EQ(::pipe(versParent), 0);
  ASSERT_EQ(::pipe(versEnfant), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    char c = 0;
    try {
      TFileStream tenu(nom, Word(fmOpenReadWrite | fmShareExclusive));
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
  ASSERT_EQ(pret, 1);
  TClasseNetFormatter classe = nullptr;
  Byte genre = 0;
  TypeVersion version;
  EXPECT_EQ(liste->ExaminerFichier(nom, classe, genre, version), -2);
  EXPECT_TRUE(version.Numeros.empty());
  (void)!::write(versEnfant[1], &pret, 1);
  ::waitpid(enfant, nullptr, 0);
  for (int fd : {versParent[0], versParent[1], versEnfant[0], versEnfant[1]}) ::close(fd);
  // Released: the same file reads.
  EXPECT_EQ(liste->ExaminerFichier(nom, classe, genre, version), 1);
  EXPECT_EQ(version.Numeros, (std::vector<Byte>{5}));
}

// Only an opening denied by another process means "used by another process": a failure while
// examining the file raises as itself.
TEST_F(NetFormatterTest, AFailureWhileExaminingIsNotTakenForAFileInUse) {
  TClasseNetFormatter classe = nullptr;
  Byte genre = 0;
  TypeVersion version;
  try {
    liste->ExaminerFichier(Fichier("c.err", "QL"), classe, genre, version);
    ADD_FAILURE() << "no exception";
  } catch (EReadError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
  }
}

TEST_F(NetFormatterTest, FormatterOverADataFileTakesTheClassEncoding) {
  const Possede<TFichierEssai> tenu(Construire<TFichierEssai>(u".vid"));
  TFichierEssai* fichier = tenu.get();
  const IPtr<INetFormatter> formatter(TFormatVide::ClasseNetFormatter()->CreerSurFichier(fichier));
  EXPECT_EQ(fichier->GetFichierReseau()->GetEncoding(), TEncoding::ANSI());
  formatter->EcrireString(u"é");
  EXPECT_EQ(fichier->GetFichierReseau()->GetFlux()->GetSize(), 5);  // one windows-1252 byte

  // The neutral protocol.
  IPtr<IErreur> erreur;
  formatter->LireEnteteFichier(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_FALSE(formatter->EstNetDonneeSuivante());
  EXPECT_FALSE(formatter->EstCommandeSuivante());
  TCommandeModification* commande = nullptr;
  formatter->LireCommande(commande, erreur);
  EXPECT_EQ(commande, nullptr);
  EXPECT_EQ(QueryAs<INetTranslateurNomNetDonnee>(formatter)->TraduireNomNetDonnee(u"Eleves", {}),
            u"Eleves");
  EXPECT_EQ(TFormatVide::ClasseNetFormatter()->GetCodeFormat(), 0);
  EXPECT_EQ(TFormatEssai::ClasseNetFormatter()->EncodageTexte(), TEncoding::UTF8());
}

TEST(ContexteSerialisationTest, KeysAddReplaceAndRemove) {
  const IPtr<IContexteSerialisation> contexte(Construire<TContexteSerialisation>());
  TMemoryStream a;
  TMemoryStream b;
  contexte->SetObjet(u"absent", nullptr);  // nothing to remove
  contexte->SetObjet(u"Cle", &a);
  contexte->SetObjet(u"Cle", &b);
  EXPECT_EQ(contexte->GetObjet(u"Cle"), &b);
  try {
    contexte->GetObjet(u"cle");  // keys are case-sensitive
    FAIL() << "no exception";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Elément introuvable");
  }
  contexte->SetObjet(u"Cle", nullptr);
  EXPECT_THROW(contexte->GetObjet(u"Cle"), EListError);

  const IPtr<IInterface> valeur(
      static_cast<IContexteSerialisation*>(Construire<TContexteSerialisation>()));
  contexte->SetInterface(u"Cle", valeur.get());
  EXPECT_EQ(contexte->GetInterface(u"Cle"), valeur);
  contexte->SetInterface(u"Cle", nullptr);
  EXPECT_THROW(contexte->GetInterface(u"Cle"), EListError);
}
