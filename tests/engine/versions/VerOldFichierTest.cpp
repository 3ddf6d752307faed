#include <gtest/gtest.h>

#include "engine/versions/VerOldFichier.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/MessageBox.h"
#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"
#include "tests/engine/versions/VerOldFichierEssai.h"

using namespace ql;
using essai_parametres::TBaseEssai;
using J = TypeJeuParametres;

namespace VerOldFichierTests {
using namespace ql::essai_ancien;
// Another test file of the same unity batch has its own byte strings.
using ql::essai_ancien::Octets;
namespace {

// Boxes are recorded, not shown.
class VerOldFichierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrecedente = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& demande) {
      Messages.push_back(demande.Texte);
      return IDOK;
    });
    VerOldFichier::EffacerRefus();
  }
  void TearDown() override {
    MessageBox::DefinirProcedure(FPrecedente);
    VerOldFichier::EffacerRefus();
  }
  Possede<TBaseEssai> Base(const std::vector<Byte>& version) {
    Possede<TBaseEssai> base = CreerPossede<TBaseEssai>();
    base->SetVersions(version, {21, 0, 5, 0});
    base->AjouterBloc(u"LIBL");
    return base;
  }
  // Reads the area from its start (just after the first word).
  void Lire(TBaseEssai* base, const Octets& octets, std::vector<TypeEnteteNombres>& entetes) {
    Flux.Clear();
    Flux.Write(octets.data(), static_cast<Int64>(octets.size()));
    Flux.SetPosition(0);
    const IPtr<IFormatter> f(Construire<TBinaryFormatter>(TEncoding::ANSI(), true, &Flux, false));
    VerOldFichier::LireParametresFichierAncien(f.get(), base, entetes);
  }
  static std::vector<std::string> SousBlocs(const essai_parametres::Journal& journal) {
    std::vector<std::string> r;
    for (const std::string& e : journal.Evenements)
      if (e.rfind("sous:", 0) == 0) r.push_back(e);
    return r;
  }

  TMemoryStream Flux;
  std::vector<String> Messages;

 private:
  TProcedureMessageBox FPrecedente;
};

TypeEnteteNombres Nombres() {
  TypeEnteteNombres n{};
  for (std::size_t i = 0; i < n.size(); ++i) n[i] = static_cast<Cardinal>(1000 + i);
  return n;
}

}  // namespace

TEST_F(VerOldFichierTest, VersionsOutsideEightToTwentyOneAreRefusedWithTheirMessage) {
  const String adresse = VerOldFichier::DefinirAdresseTelechargement(u"https://editeur.exemple");
  struct Cas {
    std::vector<Byte> version;
    TypeCauseAbandonLecture cause;
  };
  const Cas cas[] = {
      {{7, 0, 0, 0}, TypeCauseAbandonLecture::VersionTropAncienne},
      {{7, 0, 9, 0}, TypeCauseAbandonLecture::VersionTropAncienne},
      {{5, 3, 0, 0}, TypeCauseAbandonLecture::VersionTropAncienne},
      {{21, 1, 0, 0}, TypeCauseAbandonLecture::VersionUlterieure},
      {{22, 0, 0, 0}, TypeCauseAbandonLecture::VersionUlterieure},
      // Accepted: the refusal that follows is the cut file's.
      {{7, 1, 0, 0}, TypeCauseAbandonLecture::ResterSilencieux},
      {{8, 0, 0, 0}, TypeCauseAbandonLecture::ResterSilencieux},
      {{21, 0, 9, 9}, TypeCauseAbandonLecture::ResterSilencieux},
  };
  const String tropAncien =
      u"Les fichiers de notes d'une version inférieure à 8.0 ne sont pas lisibles par cette "
      u"version.\r\nEn cas de besoin, vous pouvez télécharger Quillary 2007 sur "
      u"https://editeur.exemple (menu \"Télécharger > Anciennes versions\") afin de convertir "
      u"votre fichier pour pouvoir l'ouvrir.";
  const String ulterieur =
      u"Ce fichier de notes est issu d'une version du logiciel plus récente !\r\nVeuillez "
      u"installer une mise à jour de votre application si vous voulez impérativement lire ce "
      u"fichier.";
  for (const Cas& c : cas) {
    Messages.clear();
    VerOldFichier::EffacerRefus();
    const Possede<TBaseEssai> base = Base(c.version);
    std::vector<TypeEnteteNombres> entetes;
    const String attendu = c.cause == TypeCauseAbandonLecture::VersionTropAncienne ? tropAncien
                           : c.cause == TypeCauseAbandonLecture::VersionUlterieure
                               ? ulterieur
                               : String(VerOldFichier::RS_FichierAltere);
    try {
      Lire(base.get(), Repete(2, '\0') + BlocA(c.version) + Repete(10, '\0'), entetes);
      ADD_FAILURE() << int(c.version[0]) << "." << int(c.version[1]);
    } catch (EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.Cause(), c.cause) << int(c.version[0]) << "." << int(c.version[1]);
      // A version refusal says why in its message too; the damaged file's stays silent.
      EXPECT_EQ(e.Message(), c.cause == TypeCauseAbandonLecture::ResterSilencieux ? String() : attendu);
      EXPECT_FALSE(e.GetResultat());
    }
    EXPECT_TRUE(VerOldFichier::FichierAncienRefuse());
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], attendu);
    EXPECT_TRUE(entetes.empty());
  }
  VerOldFichier::DefinirAdresseTelechargement(adresse);
}

TEST_F(VerOldFichierTest, AWholeAreaIsReadInItsOrderForEachLayout) {
  for (const std::vector<Byte>& version :
       {std::vector<Byte>{8, 0, 0, 0}, {10, 5, 0, 0}, {21, 0, 3, 0}}) {
    const Possede<TBaseEssai> base = Base(version);
    const bool avant11 = version[0] < 11;
    const Zone zone = ZoneAncienne(version, Nombres());
    std::vector<TypeEnteteNombres> entetes;
    Lire(base.get(), zone.Octets_, entetes);
    EXPECT_EQ(Flux.GetPosition(), Flux.GetSize()) << int(version[0]);
    ASSERT_EQ(entetes.size(), 1u);
    EXPECT_EQ(entetes[0], Nombres());
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(VerOldFichier::FichierAncienRefuse());

    const std::vector<std::string> attendus{
        "sous:2:1", "sous:2:2", "sous:2:3", "sous:2:4", "sous:7:1", "sous:5:11", "sous:5:12",
        "sous:2:5", "sous:0:1", "sous:4:1", "sous:9:1", "sous:9:2", "sous:4:2", "sous:18:1",
        "sous:7:2"};
    const essai_parametres::Journal& j = base->J;
    EXPECT_EQ(SousBlocs(j), attendus);
    EXPECT_NE(std::find(j.Evenements.begin(), j.Evenements.end(), "LIBL"), j.Evenements.end());

    // Block A: the grid values only below 11.0; the whole block for the teachers' set.
    const std::string grille = std::to_string(int(J::Grille)) + ":38";
    EXPECT_EQ(std::find(j.Evenements.begin(), j.Evenements.end(), grille) != j.Evenements.end(),
              avant11);
    const Octets a = BlocA(version);
    EXPECT_EQ(j.Valeur(J::Propriete, PlacesAnciennes::BlocA + 8).Entier, 3u);
    EXPECT_EQ(j.Valeur(J::Quillary, VerOldFichier::PlacesQuillaryAncien::BlocA).Octets,
              std::vector<Byte>(a.begin(), a.end()));
    EXPECT_EQ(j.Valeur(J::Monoposte, VerOldFichier::PlacesQuillaryAncien::CodeAccesMonoposte + 2).Octets,
              std::vector<Byte>(28, '2'));
    EXPECT_EQ(j.Valeur(J::Quillary, VerOldFichier::PlacesQuillaryAncien::Valeur8).Octets,
              std::vector<Byte>(8, 'q'));
    EXPECT_EQ(j.Valeur(J::AbsenceEleve, PlacesAnciennes::CardinalAbsence).Entier, 1234u);
    EXPECT_EQ(j.Valeur(J::Propriete, PlacesAnciennes::Octets16 + 8).DateHeure, TDateTime(40001.0));
    EXPECT_EQ(j.Valeur(J::Brevet, PlacesAnciennes::BlocB + 36).Entier, Cardinal(136 | 137 << 8));
    if (avant11) {
      EXPECT_EQ(j.Valeur(J::Propriete, PlacesAnciennes::TexteCourt).Texte, u"ABC");
    }
    // Older than the program below 21.0.
    EXPECT_EQ((base->GetOptions() & EtatsNetBase::Conversion) != 0, version[0] < 21);
  }
}

TEST_F(VerOldFichierTest, AFileMayEndInsideTheSecondIdentitySubBlockOnly) {
  const std::vector<Byte> version{10, 2, 0, 0};
  const Zone zone = ZoneAncienne(version, Nombres());
  struct Cas {
    const char* nom;
    std::size_t taille;
    bool ouvert;
  };
  const Cas cas[] = {
      {"without block B", zone.DebutBlocB, true},
      {"block B cut", zone.DebutBlocB + 10, true},
      {"inside the identity sub-block", zone.DebutIdentite2 + 2, true},
      {"before the identity sub-block", zone.DebutIdentite2, true},
      {"inside the count header", zone.DebutEntete + 300, false},
      {"inside block A", 30, false},
      {"inside the establishment record", 700, false},
  };
  for (const Cas& c : cas) {
    Messages.clear();
    VerOldFichier::EffacerRefus();
    const Possede<TBaseEssai> base = Base(version);
    std::vector<TypeEnteteNombres> entetes;
    bool ouvert = true;
    try {
      Lire(base.get(), zone.Octets_.substr(0, c.taille), entetes);
    } catch (EExceptionAbandonLecture& e) {
      ouvert = false;
      EXPECT_EQ(e.Cause(), TypeCauseAbandonLecture::ResterSilencieux) << c.nom;
    }
    EXPECT_EQ(ouvert, c.ouvert) << c.nom;
    EXPECT_EQ(VerOldFichier::FichierAncienRefuse(), !c.ouvert) << c.nom;
    EXPECT_EQ(Messages, c.ouvert ? std::vector<String>{}
                                 : std::vector<String>{String(VerOldFichier::RS_FichierAltere)})
        << c.nom;
    if (c.ouvert) {
      ASSERT_EQ(entetes.size(), 1u) << c.nom;
      EXPECT_EQ(entetes[0], Nombres()) << c.nom;
    }
  }
}

namespace {
// Counts the openings of its tables; its labels block comes back when it declares its data again.
class TBaseOuvertures : public TBaseEssai {
  QL_CLASS(TBaseOuvertures, TBaseEssai)

 public:
  void DeclarerParametres() override {
    TBaseEssai::DeclarerParametres();
    AjouterBloc(u"LIBL");
  }
  void OuvrirBaseXi() override {
    ++Ouvertures;
    TBaseEssai::OuvrirBaseXi();
  }
  Integer Ouvertures = 0;
};
}  // namespace

TEST_F(VerOldFichierTest, ReadFromAStreamTheBaseTakesTheFileVersionAndReopensItsTables) {
  for (const bool flux : {false, true}) {
    const Possede<TBaseOuvertures> base = CreerPossede<TBaseOuvertures>();
    base->SetVersions({10, 5, 0, 0}, {21, 0, 5, 0});
    base->AjouterBloc(u"LIBL");
    if (flux) base->AjouterEtat(11);
    std::vector<TypeEnteteNombres> entetes;
    Lire(base.get(), ZoneAncienne({10, 5, 0, 0}, Nombres()).Octets_, entetes);
    EXPECT_EQ(base->Ouvertures, flux ? 1 : 0);
    EXPECT_EQ(base->GetVersionDonnees().Numeros,
              flux ? std::vector<Byte>({10, 5, 0, 0}) : std::vector<Byte>());
  }
}

}  // namespace VerOldFichierTests
