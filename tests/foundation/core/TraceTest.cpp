#include "foundation/core/Trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "platform/rtl/Debogueur.h"

using namespace ql;
namespace fs = std::filesystem;

namespace {

std::string LireOctets(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dossier = fs::path(::testing::TempDir()) / "traces" / info->name();
    fs::remove_all(dossier);
    Trace::DefinirDossierTraces(Utf8ToString(dossier.string()));
  }
  void TearDown() override {
    Trace::DefinirDossierTraces(String());
    fs::remove_all(dossier);
  }
  fs::path dossier;
};

class TTraceurEssai : public TObject {
 public:
  void Recevoir(TCustomTraceur* t, const String& ligne) {
    traceurs.push_back(t);
    lignes.push_back(ligne);
  }
  std::vector<TCustomTraceur*> traceurs;
  std::vector<String> lignes;
};

}  // namespace

TEST_F(TraceTest, NumbersAndIndentsEveryLineOfAText) {
  Possede<TCustomTraceur> t = CreerPossede<TCustomTraceur>(u"num.txt");
  t->SetAvecNumerosDeLigne(true);
  t->SetIndentation(1);
  t->SetTailleIndent(2);
  EXPECT_EQ(t->TracerChaine(u"x"), u"[     1 ]   x\r\n");
  t->TracerChaine(u"y");
  EXPECT_EQ(t->TracerChaine(u"a\r\nb"), u"[     3 ]   a\r\n  b\r\n");
  t->SetAvecNumerosDeLigne(false);
  t->SetIndentation(0);
  EXPECT_EQ(t->TracerChaine(u"a\r\nb"), u"a\r\nb\r\n");
  t->SetIndentation(2);
  t->SetTailleIndent(3);
  EXPECT_EQ(t->TracerChaine(u"c"), u"      c\r\n");
}

TEST_F(TraceTest, FileStartsWithOneByteOrderMarkAndIsAppendedOnReopening) {
  {
    auto t = CreerPossede<TCustomTraceur>(u"bom.txt");
    t->TracerChaine(u"é");
    t->TracerChaine(u"b");
  }
  EXPECT_EQ(LireOctets(dossier / "bom.txt"), "\xEF\xBB\xBF\xC3\xA9\r\nb\r\n");
  {
    auto t = CreerPossede<TCustomTraceur>(u"bom.txt");
    t->TracerChaine(u"c");
  }
  EXPECT_EQ(LireOctets(dossier / "bom.txt"), "\xEF\xBB\xBF\xC3\xA9\r\nb\r\nc\r\n");
}

TEST_F(TraceTest, EffacerEmptiesTheFileAndTheNextLineGetsTheMarkAgain) {
  auto t = CreerPossede<TCustomTraceur>(u"eff.txt");
  t->TracerChaine(u"a");
  t->Effacer();
  EXPECT_EQ(LireOctets(dossier / "eff.txt"), "");
  t->TracerChaine(u"b");
  EXPECT_EQ(LireOctets(dossier / "eff.txt"), "\xEF\xBB\xBF" "b\r\n");
}

TEST_F(TraceTest, SettersKeepTheirBounds) {
  auto t = CreerPossede<TCustomTraceur>();
  t->SetTailleIndent(0);
  EXPECT_EQ(t->GetTailleIndent(), 1);
  t->SetTailleIndent(12);
  EXPECT_EQ(t->GetTailleIndent(), 8);
  t->SetTailleIndent(5);
  EXPECT_EQ(t->GetTailleIndent(), 5);
  t->SetIndentation(-3);
  EXPECT_EQ(t->GetIndentation(), 0);
  EXPECT_TRUE(t->GetActif());
  EXPECT_FALSE(t->GetAvecNumerosDeLigne());
  EXPECT_FALSE(t->GetAvecDateEtHeure());
}

TEST_F(TraceTest, InactiveTracerAndEmptyTextWriteAndCountNothing) {
  auto t = CreerPossede<TCustomTraceur>(u"rien.txt");
  TTraceurEssai recepteur;
  t->SetOnTraceChangeEvent(TTraceChangeEvent(&recepteur, &TTraceurEssai::Recevoir));
  t->SetAvecNumerosDeLigne(true);
  t->SetActif(false);
  EXPECT_EQ(t->TracerChaine(u"a"), u"");
  t->SetActif(true);
  EXPECT_EQ(t->TracerChaine(u""), u"");
  EXPECT_EQ(t->TracerChaine(u"b"), u"[     1 ] b\r\n");
  EXPECT_EQ(LireOctets(dossier / "rien.txt"), "\xEF\xBB\xBF[     1 ] b\r\n");
  ASSERT_EQ(recepteur.lignes.size(), 1u);
  EXPECT_EQ(recepteur.lignes[0], u"[     1 ] b\r\n");
  EXPECT_EQ(recepteur.traceurs[0], t.get());
}

TEST_F(TraceTest, DatedLinesCarryDateAndTimeBeforeTheText) {
  auto t = CreerPossede<TCustomTraceur>();
  t->SetAvecDateEtHeure(true);
  t->SetAvecNumerosDeLigne(true);
  const std::string ligne = StringToUtf8(t->TracerChaine(u"z"));
  EXPECT_TRUE(std::regex_match(
      ligne, std::regex(R"(\[     1 \] \d\d/\d\d/\d\d \d\d:\d\d:\d\d \| z\r\n)")))
      << ligne;
}

TEST_F(TraceTest, FormatAttributeAndParagraphForms) {
  auto t = CreerPossede<TCustomTraceur>();
  EXPECT_EQ(t->TracerChaine(u"%s=%d", {u"n", 5}), u"n=5\r\n");
  EXPECT_EQ(t->TracerAttribut(u"Nom", u"Valeur"), u"Nom = Valeur\r\n");
  EXPECT_EQ(t->TracerDebutParagraphe(u"classe", u"TFoo"), u"TFoo\r\n");
  EXPECT_EQ(t->GetIndentation(), 0);
  EXPECT_EQ(t->TracerFinParagraphe(u"classe"), u"");
}

TEST_F(TraceTest, TextTracerIndentsParagraphContent) {
  auto t = CreerPossede<TTraceurTexte>();
  EXPECT_EQ(t->TracerDebutParagraphe(u"classe", u"A"), u"A\r\n");
  EXPECT_EQ(t->TracerChaine(u"x"), u"  x\r\n");
  t->TracerDebutParagraphe(u"classe", u"B");
  EXPECT_EQ(t->TracerChaine(u"y"), u"    y\r\n");
  EXPECT_EQ(t->TracerFinParagraphe(u"classe"), u"");
  EXPECT_EQ(t->TracerFinParagraphe(u"classe"), u"");
  EXPECT_EQ(t->GetIndentation(), 0);
  // An unbalanced end keeps the level at 0.
  t->TracerFinParagraphe(u"classe");
  EXPECT_EQ(t->GetIndentation(), 0);
}

TEST_F(TraceTest, DebuggerTracerSendsTrimmedLinesToTheDebuggerOutput) {
  std::vector<String> sorties;
  auto precedente =
      Debogueur::DefinirSortie([&](StringView s) { sorties.emplace_back(s); });
  {
    auto t = CreerPossede<TTraceurDebogueur>();
    t->SetIndentation(1);
    EXPECT_EQ(t->TracerChaine(u"a  "), u"  a  \r\n");
    t->TracerChaine(u"%d", {7});
    t->SetActif(false);
    t->TracerChaine(u"muet");
  }
  Debogueur::DefinirSortie(precedente);
  EXPECT_EQ(sorties, (std::vector<String>{u"  a", u"  7"}));
}

TEST_F(TraceTest, FileNamesNeverLeaveTheTraceFolder) {
  const String d = Utf8ToString(dossier.string());
  struct Cas {
    String nom;
    String attendu;  // file name inside the folder, empty for none
  };
  const Cas cas[] = {
      {u"../../etc/passwd", u"passwd"},
      {u"..\\..\\x.log", u"x.log"},
      {u"/tmp/abs.log", u"abs.log"},
      {u"notes: 3e A?", u"notes_3e_A"},
      {u"..", u""},
      {u".", u""},
      {u"???", u""},
      {u"dossier/", u""},
  };
  for (const auto& c : cas) {
    const String chemin = Trace::CheminFichierTrace(c.nom);
    const String attendu =
        c.attendu.empty() ? String() : Utf8ToString((dossier / StringToUtf8(c.attendu)).string());
    EXPECT_EQ(chemin, attendu) << StringToUtf8(c.nom);
  }
  auto t = CreerPossede<TCustomTraceur>(u"../evasion.txt");
  t->TracerChaine(u"ici");
  EXPECT_TRUE(fs::exists(dossier / "evasion.txt"));
  EXPECT_FALSE(fs::exists(dossier.parent_path() / "evasion.txt"));
}

TEST_F(TraceTest, UnusableFileFallsBackToMemory) {
  // The folder setting names a file: no folder can be made there.
  fs::create_directories(dossier);
  const fs::path fichier = dossier / "pas-un-dossier";
  std::ofstream(fichier) << "x";
  Trace::DefinirDossierTraces(Utf8ToString(fichier.string()));
  auto t = CreerPossede<TCustomTraceur>(u"trace.txt");
  EXPECT_EQ(t->TracerChaine(u"a"), u"a\r\n");
  EXPECT_EQ(LireOctets(fichier), "x");
}

TEST_F(TraceTest, SecondTracerOnAHeldFileKeepsItsLinesInMemory) {
  auto premier = CreerPossede<TCustomTraceur>(u"partage.txt");
  premier->TracerChaine(u"1");
  auto second = CreerPossede<TCustomTraceur>(u"partage.txt");
  EXPECT_EQ(second->TracerChaine(u"2"), u"2\r\n");
  premier->TracerChaine(u"3");
  EXPECT_EQ(LireOctets(dossier / "partage.txt"), "\xEF\xBB\xBF" "1\r\n3\r\n");
}

TEST(NettoyerNomDeFichier, ReducesToAsciiAndDropsForbiddenCharacters) {
  const std::pair<String, String> cas[] = {
      {u"notes: 3e A?", u"notes_3e_A"},
      {u"Élève été", u"Eleve_ete"},
      {u"a/b\\c<d>e:f|g\"h*i,j~k", u"abcdefghijk"},
      {u"中文", u""},
      {u"x\U0001F600y", u"xy"},
      {u"", u""},
      {u"ça va", u"ca_va"},
  };
  for (const auto& [texte, attendu] : cas)
    EXPECT_EQ(Trace::NettoyerNomDeFichier(texte), attendu) << StringToUtf8(texte);
}

namespace {

class TMonTracable : public TCustomTracable {
  QL_CLASS(TMonTracable, TCustomTracable)

 public:
  String TracerAttributs(TCustomTraceur* traceur) override {
    return traceur->TracerAttribut(u"x", u"1");
  }
  String TracerElements(bool complet, TCustomTraceur* traceur) override {
    return complet ? traceur->TracerChaine(u"element") : String();
  }
};

}  // namespace

TEST(CustomTracable, TracesAClassParagraphWithAttributesAndElements) {
  auto o = CreerPossede<TMonTracable>();
  auto t = CreerPossede<TCustomTraceur>();
  EXPECT_EQ(o->Tracer(false, t.get()), u"TMonTracable\r\n  x = 1\r\n");
  EXPECT_EQ(o->Tracer(true, t.get()), u"TMonTracable\r\n  x = 1\r\n  element\r\n");
  EXPECT_EQ(t->GetIndentation(), 0);

  auto texte = CreerPossede<TTraceurTexte>();
  EXPECT_EQ(o->Tracer(true, texte.get()), u"TMonTracable\r\n    x = 1\r\n    element\r\n");
  EXPECT_EQ(texte->GetIndentation(), 0);

  o->SetTracable(false);
  EXPECT_FALSE(o->GetTracable());
  EXPECT_EQ(o->Tracer(true, t.get()), u"");
}

TEST(CustomTracable, BaseWritesOnlyTheParagraphAndUsesTheDefaultTracer) {
  auto o = CreerPossede<TCustomTracable>();
  EXPECT_TRUE(o->GetTracable());
  EXPECT_EQ(o->DescriptionTrace(), u"");
  TCustomTraceur* defaut = TTraceurParDefaut::Traceur();
  ASSERT_NE(defaut, nullptr);
  EXPECT_EQ(TTraceurParDefaut::Traceur(), defaut);
  EXPECT_EQ(o->Tracer(false, nullptr), u"TCustomTracable\r\n");
}

TEST(CustomTracable, AnswersITracableAndStaysAliveAfterItsLastRelease) {
  auto o = CreerPossede<TMonTracable>();
  {
    IPtr<ITracable> i;
    ASSERT_TRUE(Supports<ITracable>(static_cast<TObjetInterfacable*>(o.get()), i));
    EXPECT_TRUE(i->GetTracable());
  }
  EXPECT_EQ(o->CompteurReferences(), 0);
  EXPECT_TRUE(o->GetTracable());
}
