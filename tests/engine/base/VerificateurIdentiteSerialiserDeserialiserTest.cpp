#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/base/NetBase.h"
#include "engine/base/NetXi.h"
#include "engine/base/VerificateurIdentiteSerialiserDeserialiser.h"
#include "engine/tables/Xi.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessageBox.h"

namespace ql {
struct TypeEssaiVerificateur {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeEssaiVerificateur, Ident, Valeur)
}  // namespace ql

using namespace ql;
namespace fs = std::filesystem;

namespace VerificateurIdentiteSerialiserDeserialiserTests {
using namespace ql::VerificateurIdentiteSerialiserDeserialiser;
namespace {

class TXiEssaiVerificateur : public TXiClientServeur<TypeEssaiVerificateur> {
  QL_CLASS(TXiEssaiVerificateur, TXiClientServeur<TypeEssaiVerificateur>)
};

// Reading back a stored record adds `Derive` to its value; a value of 13 cannot be converted.
class TNetXiEssaiVerificateur : public TNetXi {
  QL_OBJET_SERIALISABLE(TNetXiEssaiVerificateur, TNetXi)

 public:
  using TNetXi::TNetXi;
  inline static Integer Derive = 0;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeEssaiVerificateur>(),
                            Integer(sizeof(TypeEssaiVerificateur)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    erreur = nullptr;
    auto& a = *static_cast<TypeEssaiVerificateur*>(article);
    a = *static_cast<const TypeEssaiVerificateur*>(fichier);
    a.Valeur += Derive;
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    const auto& a = *static_cast<const TypeEssaiVerificateur*>(article);
    if (a.Valeur == 13) throw Exception(u"panne");
    *static_cast<TypeEssaiVerificateur*>(fichier) = a;
  }
  void NotifierModification(TypeModificationArticle, Cardinal) override {}
};

fs::path DossierEssai(const char* nom) {
  const char* t = std::getenv("QL_TEST_TMP");
  const fs::path d = fs::path(t ? t : ::testing::TempDir()) / "verificateur" / nom;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string Lire(const fs::path& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

const std::string Etoiles(57, '*');

struct VerificateurTest : ::testing::Test {
  // The tables outlive the base, which owns the table files.
  Possede<TXiEssaiVerificateur> Pleine{Construire<TXiEssaiVerificateur>()};
  Possede<TXiEssaiVerificateur> Vide{Construire<TXiEssaiVerificateur>()};
  Possede<TNetBase> Base{Construire<TNetBase>(0)};
  fs::path Dossier = DossierEssai(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::vector<String> Questions;
  Integer Reponse = IDYES;
  std::vector<String> Ouverts;

  void SetUp() override {
    TNetXiEssaiVerificateur::Derive = 0;
    Declarer(Pleine.get(), u"PLEINE");
    Declarer(Vide.get(), u"VIDE");
    for (const Integer v : {10, 20}) Creer(*Pleine, v);
    DefinirFichierRapport(Utf8ToString((Dossier / "rapport.txt").string()));
    DefinirProcedureOuverture([this](const String& f) { Ouverts.push_back(f); });
    MessageBox::DefinirProcedure([this](const TMessageBoxDemande& d) {
      Questions.push_back(d.Texte);
      EXPECT_EQ(d.Options, MB_ICONQUESTION | MB_YESNO);
      return Reponse;
    });
  }
  void TearDown() override {
    MessageBox::DefinirProcedure(nullptr);
    DefinirProcedureOuverture(nullptr);
    DefinirFichierRapport(String());
  }
  void Declarer(TXiEssaiVerificateur* table, const String& nom) {
    Base->AjouterDonneeAuFichier(u".tst", TNetXi::Instancier<TNetXiEssaiVerificateur>(
                                              Base.get(), {1}, nom, table, nullptr));
  }
  static void Creer(TXiEssaiVerificateur& table, Integer valeur) {
    TypeEssaiVerificateur a;
    a.Valeur = valeur;
    table.Creer(a);
  }
  std::string Rapport() { return Lire(Dossier / "rapport.txt"); }
};

}  // namespace

TEST_F(VerificateurTest, IdenticalRecordsGiveOnlyTheSeparatorAndEmptyTables) {
  TIdentiteSerialiserDeserialiser::Verifier(Base.get());
  EXPECT_EQ(Rapport(), Etoiles + "\nAucun article dans la table VIDE\n" + Etoiles +
                           "\n1 tables vides\n");
  ASSERT_EQ(Ouverts.size(), 1u);
  EXPECT_EQ(Ouverts[0], Utf8ToString((Dossier / "rapport.txt").string()));

  // The memory is kept: the question is asked; kept, the emptied count follows the table.
  Reponse = IDNO;
  Creer(*Vide, 5);
  const std::size_t avant = Questions.size();
  TIdentiteSerialiserDeserialiser::Verifier(Base.get());
  ASSERT_EQ(Questions.size(), avant + 1);
  EXPECT_EQ(Questions.back(), u"Voulez-vous réinitialiser la mémorisation des tables vides ?");
  EXPECT_EQ(Rapport(), Etoiles + "\n" + Etoiles + "\n0 tables vides\n");
}

TEST_F(VerificateurTest, DifferingFormsAndExceptionsAreReported) {
  TNetXiEssaiVerificateur::Derive = 1;
  Creer(*Pleine, 13);
  TIdentiteSerialiserDeserialiser::Verifier(Base.get());
  EXPECT_EQ(Rapport(),
            "Erreur comparaison NetArticle dans la table PLEINE - NumeroArticle = 1\n"
            "Erreur comparaison NetArticle dans la table PLEINE - NumeroArticle = 2\n"
            "Exception dans la table PLEINE = panne\n" +
                Etoiles + "\nAucun article dans la table VIDE\n" + Etoiles +
                "\n1 tables vides\n");
}

TEST(OuvertureRapport, ThePathIsOneArgumentAndAFailedStartIsReported) {
  const fs::path dossier = DossierEssai("ouverture");
  const fs::path bin = dossier / "bin";
  fs::create_directories(bin);
  const fs::path sortie = dossier / "arguments.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \""
           << sortie.string() << ".part\" && mv \"" << sortie.string() << ".part\" \""
           << sortie.string() << "\"\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const std::string cheminOrigine = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + cheminOrigine).c_str(), 1);

  const fs::path rapport = dossier / "un rapport; $(touch piege) 'x'.txt";
  OuvrirAvecApplicationParDefaut(Utf8ToString(rapport.string()));
  for (int i = 0; i < 200 && !fs::exists(sortie); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  EXPECT_EQ(Lire(sortie), "1\n" + rapport.string() + "\n");
  EXPECT_FALSE(fs::exists(dossier / "piege"));
  EXPECT_FALSE(fs::exists("piege"));

  setenv("PATH", (dossier / "nulle-part").string().c_str(), 1);
  EXPECT_THROW(OuvrirAvecApplicationParDefaut(Utf8ToString(rapport.string())), EOSError);
  setenv("PATH", cheminOrigine.c_str(), 1);
}

}  // namespace VerificateurIdentiteSerialiserDeserialiserTests
