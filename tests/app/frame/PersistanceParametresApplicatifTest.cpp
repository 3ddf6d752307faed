// The installation's settings file and the copies kept for later versions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/frame/InformationApplication.h"
#include "app/frame/PersistanceParametresApplicatif.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/FileUtils.h"

namespace ql {
namespace PersistanceParametresApplicatifTests {

namespace fs = std::filesystem;

// A recoverer on a folder of the test, for the version given.
class TRecuperateurEssai : public TRecuperateurConfiguration {
 public:
  TRecuperateurEssai(String ADossier, TypeVersion AVersion) : FDossier(std::move(ADossier)), FVersion(std::move(AVersion)) {}
  void Repertoire(String& ARepertoire) override { ARepertoire = FDossier; }
 protected:
  TypeVersion VersionCourante() override { return FVersion; }
 private:
  String FDossier;
  TypeVersion FVersion;
};

class Parametres : public ::testing::Test {
 protected:
  void SetUp() override {
    d = Utf8ToString(::testing::TempDir()) + u"xcfg-" +
        Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name()) + u"/";
    fs::remove_all(CheminSysteme(d));
    ForceDirectories(d + u"recup");
  }
  void TearDown() override { fs::remove_all(CheminSysteme(d)); }
  void Ecrire(const String& f, const char* texte) { std::ofstream(CheminSysteme(f)) << texte; }
  IPtr<IRecuperateurConfiguration> Recuperateur(std::vector<Byte> v = {21, 0, 0, 15}) {
    return IPtr<IRecuperateurConfiguration>(Construire<TRecuperateurEssai>(d + u"recup", Type_Version::FabriqueVersion(v, u"Quillary")));
  }
  String d;
};

TEST_F(Parametres, NomDuFichierDeLaVersion) {
  const auto r = Recuperateur();
  String f;
  dynamic_cast<TRecuperateurConfiguration*>(r.get())->NomFichier(f);
  EXPECT_EQ(f, d + u"recup/21- 0.mxcfg");
  const auto r2 = Recuperateur({21, 12});
  dynamic_cast<TRecuperateurConfiguration*>(r2.get())->NomFichier(f);
  EXPECT_EQ(f, d + u"recup/21-12.mxcfg");
}

TEST_F(Parametres, CopieLaPlusRecenteDUneVersionAnterieure) {
  Ecrire(d + u"recup/19- 0.mxcfg", "<ROOT><A/></ROOT>");
  Ecrire(d + u"recup/20- 0.mxcfg", "<ROOT><B/></ROOT>");
  Ecrire(d + u"recup/21- 0.mxcfg", "<ROOT><C/></ROOT>");
  Ecrire(d + u"recup/22- 0.mxcfg", "<ROOT><D/></ROOT>");
  Ecrire(d + u"recup/abc.mxcfg", "<ROOT/>");
  Ecrire(d + u"recup/21.mxcfg", "<ROOT/>");
  Ecrire(d + u"recup/x-1.mxcfg", "<ROOT/>");
  const auto garde = Recuperateur();
  auto* r = dynamic_cast<TRecuperateurConfiguration*>(garde.get());
  String f;
  ASSERT_TRUE(r->ChercherFichier(f));
  EXPECT_EQ(f, d + u"recup/20- 0.mxcfg");
  // The current version's own copy never comes back.
  fs::remove(CheminSysteme(d + u"recup/20- 0.mxcfg"));
  fs::remove(CheminSysteme(d + u"recup/19- 0.mxcfg"));
  EXPECT_FALSE(r->ChercherFichier(f));
  std::unique_ptr<TDocumentXml> doc = std::make_unique<TDocumentXml>();
  r->Charger(doc);
  EXPECT_FALSE(doc);
}

TEST_F(Parametres, PremierDemarrageChargeLaVersionAnterieure) {
  Ecrire(d + u"recup/20- 0.mxcfg", "<ROOT VERSION=\"20.0.0.3\"><Impression VERSION=\"3\"><P/></Impression></ROOT>");
  const auto r = Recuperateur();
  const IPtr<IPersistanceParametresApplicatif> p(Construire<TPersistanceParametresApplicatif>(d + u"app.xcfg", r.get()));
  TElementXml racine;
  p->GetRacine(racine);
  ASSERT_FALSE(racine.EstNul());
  EXPECT_EQ(racine.Nom(), u"ROOT");
  EXPECT_TRUE(racine.PremierElement().EstNul());
  TElementXml n;
  Integer version = 0;
  bool anterieure = false;
  ASSERT_TRUE(p->ChercherNoeud(u"Impression", n, version, anterieure));
  EXPECT_TRUE(anterieure);
  EXPECT_EQ(version, 3);
  EXPECT_FALSE(p->ChercherNoeud(u"Absent", n, version, anterieure));
  // Once the current document has the section, it wins.
  p->GetNoeud(u"Impression", 4, n, false);
  ASSERT_TRUE(p->ChercherNoeud(u"Impression", n, version, anterieure));
  EXPECT_FALSE(anterieure);
  EXPECT_EQ(version, 4);
}

TEST_F(Parametres, SectionsRemplaceesEtVersions) {
  const IPtr<IPersistanceParametresApplicatif> p(Construire<TPersistanceParametresApplicatif>(d + u"app.xcfg", nullptr));
  TElementXml n;
  p->GetNoeud(u"Listes", 0, n, false);
  n.AjouterElement(u"Colonne");
  Integer version = 0;
  bool anterieure = true;
  ASSERT_TRUE(p->ChercherNoeud(u"Listes", n, version, anterieure));
  EXPECT_EQ(version, 1);
  EXPECT_FALSE(anterieure);
  p->GetNoeud(u"Listes", 2, n, false);
  EXPECT_FALSE(n.PremierElement().EstNul());
  EXPECT_EQ(n.Attribut(u"VERSION"), u"2");
  p->GetNoeud(u"Listes", 0, n, true);
  EXPECT_TRUE(n.PremierElement().EstNul());
  EXPECT_FALSE(n.AAttribut(u"VERSION"));
  n.DefinirAttribut(u"VERSION", u"x");
  p->ChercherNoeud(u"Listes", n, version, anterieure);
  EXPECT_EQ(version, 1);
}

TEST_F(Parametres, EnregistrementEtRelecture) {
  const IPtr<IInformationApplication> info(Construire<TInformationApplicationVD>(
      u"Quillary", TypeInfoBaseTypeApplication::IBTA_Quillary, u"Quillary", u"MONOPOSTE"));
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info.get());
  {
    const auto r = Recuperateur();
    const IPtr<IPersistanceParametresApplicatif> p(Construire<TPersistanceParametresApplicatif>(d + u"sous/app.xcfg", r.get()));
    TElementXml n;
    p->GetNoeud(u"Options", 5, n, false);
    n.DefinirTexte(u"valeur");
    EXPECT_TRUE(p->Enregistrer());
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  TDocumentXml lu;
  lu.ChargerFichier(d + u"sous/app.xcfg");
  EXPECT_EQ(lu.Racine().Attribut(u"VERSION"), u"21.0.0.15");
  EXPECT_EQ(lu.Racine().Element(u"Options").Texte(), u"valeur");
  EXPECT_TRUE(FileExists(d + u"recup/21- 0.mxcfg"));

  const IPtr<IPersistanceParametresApplicatif> p(Construire<TPersistanceParametresApplicatif>(d + u"sous/app.xcfg", nullptr));
  TElementXml n;
  Integer version = 0;
  bool anterieure = false;
  ASSERT_TRUE(p->ChercherNoeud(u"Options", n, version, anterieure));
  EXPECT_EQ(version, 5);
  // A file that cannot be written answers false.
  const IPtr<IPersistanceParametresApplicatif> impossible(
      Construire<TPersistanceParametresApplicatif>(d + u"app.xcfg/dedans.xcfg", nullptr));
  Ecrire(d + u"app.xcfg", "un fichier");
  EXPECT_FALSE(impossible->Enregistrer());
}

TEST_F(Parametres, FichierEndommageRemplaceParUnDocumentVide) {
  for (const char* contenu : {"<ROOT><pas fermé", "<AUTRE/>"}) {
    Ecrire(d + u"app.xcfg", contenu);
    const IPtr<IPersistanceParametresApplicatif> p(Construire<TPersistanceParametresApplicatif>(d + u"app.xcfg", nullptr));
    EXPECT_FALSE(FileExists(d + u"app.xcfg")) << contenu;
    TElementXml racine;
    p->GetRacine(racine);
    EXPECT_EQ(racine.Nom(), u"ROOT");
  }
  EXPECT_THROW(PersistanceParametresApplicatif::ChargerDocument(d + u"absent.xcfg"), Exception);
  Ecrire(d + u"autre.xcfg", "<AUTRE/>");
  try {
    PersistanceParametresApplicatif::ChargerDocument(d + u"autre.xcfg");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"root invalide");
  }
}

}  // namespace PersistanceParametresApplicatifTests
}  // namespace ql
