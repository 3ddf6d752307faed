#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/journal/TraceSimple.h"
#include "foundation/core/Trace.h"

using namespace ql;
namespace fs = std::filesystem;

namespace TraceSimpleTests {
namespace {

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class TraceSimpleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier = fs::path(::testing::TempDir()) / "tracesimple" / info->name();
    fs::remove_all(dossier);
    Trace::DefinirDossierTraces(Utf8ToString(dossier.string()));
  }
  void TearDown() override {
    Trace::DefinirDossierTraces(String());
    fs::remove_all(dossier.parent_path() / "dehors");
    fs::remove_all(dossier);
  }
  Possede<TTraceSimple> Nouvelle(const String& nom, bool controle, bool datee = false,
                                 const String& fichier = u"trace.txt") {
    return Possede<TTraceSimple>(Construire<TTraceSimple>(nom, controle, 3, datee, fichier));
  }
  std::string Contenu(const char* fichier = "trace.txt") { return Lire(dossier / fichier); }
  fs::path dossier;
};

}  // namespace

TEST_F(TraceSimpleTest, LinesAreWrittenOnlyFromTheirLevelInUtf8WithoutMark) {
  auto t = Nouvelle(u"essai", false);
  t->Tracer(u"avant activation", 1);
  EXPECT_FALSE(fs::exists(dossier / "trace.txt"));
  t->Activer(2);
  t->Tracer(u"élève", 2);
  t->Tracer(u"trop fin", 3);
  t->TracerSi(u"condition fausse", false, 1);
  t->TracerSi(u"condition vraie", true, 1);
  t->FormatterEtTracer(u"%d notes pour %s", {12, String(u"Zoé")}, 1);
  t->FormatterEtTracer(u"%d mauvais format", {String(u"x")}, 1);
  t->Indenter();
  t->Tracer(u"décalé", 1);
  EXPECT_EQ(Contenu(),
            "\xC3\xA9l\xC3\xA8ve\r\ncondition vraie\r\n12 notes pour Zo\xC3\xA9\r\n"
            "  d\xC3\xA9"
            "cal\xC3\xA9\r\n");
}

TEST_F(TraceSimpleTest, DatedLineIsDateSpaceColonIndentationAndText) {
  auto t = Nouvelle(u"datee", false, true);
  t->Activer(1);
  t->Indenter();
  t->Tracer(u"texte", 1);
  const std::regex forme(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d:\d{3} :   texte\r\n)");
  EXPECT_TRUE(std::regex_match(Contenu(), forme)) << Contenu();
}

TEST_F(TraceSimpleTest, ControlTracesAnnounceChangesOfLevel) {
  {
    auto t = Nouvelle(u"controle", true);
    t->Activer(2);
    t->Activer(2);  // same level: nothing
    t->Activer(0);
    t->Activer(1);
    t->Desactiver();
    t->Desactiver();  // already inactive: nothing
    t->Activer(4);
  }  // destruction deactivates
  EXPECT_EQ(Contenu(),
            "Trace activ\xC3\xA9"
            "e (2).\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
            "e.\r\nTrace activ\xC3\xA9"
            "e (1).\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
            "e.\r\nTrace activ\xC3\xA9"
            "e (4).\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
            "e.\r\n");
}

TEST_F(TraceSimpleTest, WithoutControlTracesLevelChangesWriteNothing) {
  auto t = Nouvelle(u"muette", false);
  t->Activer(3);
  t->Desactiver();
  EXPECT_EQ(t->GetNiveauActivation(), 0);
  EXPECT_FALSE(fs::exists(dossier / "trace.txt"));
}

TEST_F(TraceSimpleTest, IndentationMovesByTwoAndNeverBelowZero) {
  auto t = Nouvelle(u"indent", false);
  t->Desindenter();
  EXPECT_EQ(t->GetNiveauIndentation(), 0);
  t->Indenter();
  t->Indenter();
  EXPECT_EQ(t->GetNiveauIndentation(), 4);
  t->Desindenter();
  EXPECT_EQ(t->GetNiveauIndentation(), 2);
  t->Desindenter();
  t->Desindenter();
  EXPECT_EQ(t->GetNiveauIndentation(), 0);
}

TEST_F(TraceSimpleTest, ExistingFileIsAppended) {
  fs::create_directories(dossier);
  std::ofstream(dossier / "trace.txt", std::ios::binary) << "ancien\r\n";
  auto t = Nouvelle(u"suite", false);
  t->Activer(1);
  t->Tracer(u"nouveau", 1);
  EXPECT_EQ(Contenu(), "ancien\r\nnouveau\r\n");
}

TEST_F(TraceSimpleTest, ClassOperationsFindTheTraceByItsExactName) {
  auto t = Nouvelle(u"Import", false);
  EXPECT_EQ(TTraceSimple::Trouver(u"Import"), t.get());
  EXPECT_EQ(TTraceSimple::Trouver(u"import"), nullptr);
  TTraceSimple::Activer(u"import", 1);  // no such trace: nothing
  EXPECT_EQ(t->GetNiveauActivation(), 0);
  TTraceSimple::Activer(u"Import", 1);
  TTraceSimple::Indenter(u"Import");
  TTraceSimple::Tracer(u"Import", u"un", 1);
  TTraceSimple::Desindenter(u"Import");
  TTraceSimple::TracerSi(u"Import", u"deux", true, 1);
  TTraceSimple::FormatterEtTracer(u"Import", u"%d", {3}, 1);
  TTraceSimple::Tracer(u"Inconnue", u"perdu", 1);
  EXPECT_EQ(Contenu(), "  un\r\ndeux\r\n3\r\n");
  TTraceSimple::Effacer(u"Import");
  EXPECT_FALSE(fs::exists(dossier / "trace.txt"));
  TTraceSimple::Desactiver(u"Import");
  EXPECT_EQ(t->GetNiveauActivation(), 0);
  t.reset();
  EXPECT_EQ(TTraceSimple::Trouver(u"Import"), nullptr);
}

TEST_F(TraceSimpleTest, FileNamesNeverLeaveTheTraceFolder) {
  const struct {
    const char16_t* donne;
    const char* attendu;  // nullptr: no usable name, nothing written
  } cas[] = {
      {u"../../dehors/evasion.log", "evasion.log"},
      {u"sous/dossier/x.txt", "x.txt"},
      {u"C:\\Traces\\lenteurs import.txt", "lenteurs_import.txt"},
      {u"..", nullptr},
      {u"", nullptr},
  };
  for (const auto& c : cas) {
    auto t = Nouvelle(u"chemin", false, false, c.donne);
    t->Activer(1);
    t->Tracer(u"ligne", 1);
    if (c.attendu) {
      EXPECT_EQ(t->GetNomFichier(), Utf8ToString((dossier / c.attendu).string()));
      EXPECT_EQ(Contenu(c.attendu), "ligne\r\n");
    } else {
      EXPECT_EQ(t->GetNomFichier(), u"");
    }
  }
  EXPECT_FALSE(fs::exists(dossier.parent_path() / "dehors"));
}

TEST_F(TraceSimpleTest, EffacerRemovesALinkNotWhatItPointsTo) {
  fs::create_directories(dossier);
  const fs::path cible = dossier.parent_path() / "dehors" / "garde.txt";
  fs::create_directories(cible.parent_path());
  std::ofstream(cible) << "garder";
  fs::create_symlink(cible, dossier / "trace.txt");
  auto t = Nouvelle(u"lien", false);
  t->Effacer();
  EXPECT_FALSE(fs::exists(fs::symlink_status(dossier / "trace.txt")));
  EXPECT_EQ(Lire(cible), "garder");
}

TEST_F(TraceSimpleTest, FinalisationFreesTheTracesLeftThenTheList) {
  Construire<TTraceSimple>(u"oubliee 1", true, 1, false, u"trace.txt")->Activer(1);
  Construire<TTraceSimple>(u"oubliee 2", false, 1, false, u"trace.txt");
  TraceSimple::Finaliser();
  EXPECT_EQ(TTraceSimple::Trouver(u"oubliee 1"), nullptr);
  EXPECT_EQ(TTraceSimple::Trouver(u"oubliee 2"), nullptr);
  // The first was deactivated as it was freed.
  EXPECT_EQ(Contenu(),
            "Trace activ\xC3\xA9"
            "e (1).\r\nTrace d\xC3\xA9sactiv\xC3\xA9"
            "e.\r\n");
  // The list comes back on next use.
  auto t = Nouvelle(u"apres", false);
  EXPECT_EQ(TTraceSimple::Trouver(u"apres"), t.get());
}

}  // namespace TraceSimpleTests
