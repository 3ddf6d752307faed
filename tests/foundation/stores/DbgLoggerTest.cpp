#include "foundation/stores/DbgLogger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/Streams.h"

using namespace ql;
namespace fs = std::filesystem;

namespace DbgLoggerTests {
namespace {

String Memoire(TBaseDbgLogger& l) {
  TMemoryStream& m = l.DbgStorage().MemStream();
  return Utf8ToString(std::string_view(reinterpret_cast<const char*>(m.Memory()),
                                       static_cast<std::size_t>(m.GetSize())));
}

class SortieCapturee {
 public:
  SortieCapturee() {
    FPrecedente = Debogueur::DefinirSortie([this](StringView s) { Lignes.emplace_back(s); });
  }
  ~SortieCapturee() { Debogueur::DefinirSortie(std::move(FPrecedente)); }
  std::vector<String> Lignes;

 private:
  Debogueur::TProcedureSortie FPrecedente;
};

}  // namespace

TEST(DbgLogger, BlockStylesWriteTheirOpeningLogAndClosingLines) {
  struct Cas {
    void (TDbgIndenter::*style)();
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {&TDbgIndenter::IndentArrow, u"--> f\r\n  *** ok\r\n<-- f\r\n"},
      {&TDbgIndenter::IndentXML,
       u"<node name=\"f\">\r\n  <log val=\"ok\"/>\r\n</node> <!-- f -->\r\n"},
      {&TDbgIndenter::IndentYAML, u"f\r\n  log : ok\r\n"},
  };
  for (const auto& c : cas) {
    auto l = CreerPossede<TDebugLogger>();
    (l.get()->*c.style)();
    {
      IPtr<IIndentInterface> bloc = l->push(u"f");
      l->logln(u"ok");
    }
    EXPECT_EQ(Memoire(*l), c.attendu);
  }
}

TEST(DbgLogger, ArrowIsTheStyleAtCreation) {
  auto l = CreerPossede<TDebugLogger>();
  l->logln(u"x");
  EXPECT_EQ(Memoire(*l), u"*** x\r\n");
}

TEST(DbgLogger, NestedBlocksCloseInnermostFirst) {
  auto l = CreerPossede<TDebugLogger>();
  IPtr<IIndentInterface> a = l->push(u"a");
  IPtr<IIndentInterface> b = l->push(u"b");
  l->log_(u"x").ad(u"y").adln();
  b = nullptr;
  l->logln(u"z");
  a = nullptr;
  l->logln(u"fin");
  EXPECT_EQ(Memoire(*l),
            u"--> a\r\n  --> b\r\n    *** x y\r\n  <-- b\r\n  *** z\r\n<-- a\r\n*** fin\r\n");
}

TEST(DbgLogger, OnlyTaggedObjectsAreLogged) {
  auto l = CreerPossede<TDebugLogger>();
  auto marque = CreerPossede<TObject>();
  auto autre = CreerPossede<TObject>();
  l->Tag(marque.get());
  EXPECT_TRUE(l->isTagged(marque.get()));
  EXPECT_TRUE(l->isNotTagged(autre.get()));

  EXPECT_EQ(&l->log(autre.get(), u"non"), &TNilLogger::Instance());
  l->logln(autre.get(), u"non").ad(u"toujours non").adln();
  l->log_(autre.get(), u"non");
  EXPECT_FALSE(l->push(autre.get(), u"bloc"));
  EXPECT_EQ(Memoire(*l), u"");

  {
    IPtr<IIndentInterface> bloc = l->push(marque.get(), u"bloc");
    EXPECT_TRUE(bloc);
    EXPECT_EQ(&l->logln(marque.get(), u"oui"), l.get());
  }
  EXPECT_EQ(Memoire(*l), u"--> bloc\r\n  *** oui\r\n<-- bloc\r\n");

  l->Untag(marque.get());
  l->ClearTags();
  l->Tag(autre.get());
  l->ClearTags();
  l->logln(autre.get(), u"non");
  EXPECT_EQ(Memoire(*l), u"--> bloc\r\n  *** oui\r\n<-- bloc\r\n");
}

TEST(DbgLogger, DumpWritesTheRecordAndNeverRaises) {
  const fs::path dossier = fs::path(::testing::TempDir()) / "dbglogger";
  fs::create_directories(dossier);
  auto l = CreerPossede<TDebugLogger>();
  l->logln(u"é");
  const fs::path fichier = dossier / "dump.txt";
  l->Dump(Utf8ToString(fichier.string()));
  std::ifstream f(fichier, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "*** \xC3\xA9\r\n");

  SortieCapturee sortie;
  EXPECT_NO_THROW(l->Dump(Utf8ToString((dossier / "absent" / "dump.txt").string())));
  EXPECT_EQ(sortie.Lignes, (std::vector<String>{u"Debug Logger : save to file failed"}));
  fs::remove_all(dossier);
}

TEST(DbgLogger, EchoGoesToTheChosenSink) {
  auto l = CreerPossede<TDebugLogger>();
  SortieCapturee sortie;
  l->logln(u"1");
  l->ToDebugString();
  l->logln(u"2");
  std::vector<String> memo;
  l->ToMemo([&](const String& s) { memo.push_back(s); });
  l->logln(u"3");
  std::vector<String> boites;
  auto precedente = MessageBox::DefinirProcedure([&](const TMessageBoxDemande& d) {
    boites.push_back(d.Texte);
    return IDOK;
  });
  l->ToDialog();
  l->logln(u"4");
  l->Silent();
  l->logln(u"5");
  MessageBox::DefinirProcedure(std::move(precedente));
  EXPECT_EQ(sortie.Lignes, (std::vector<String>{u"*** 2"}));
  EXPECT_EQ(memo, (std::vector<String>{u"*** 3"}));
  EXPECT_EQ(boites, (std::vector<String>{u"*** 4"}));
  EXPECT_EQ(Memoire(*l), u"*** 1\r\n*** 2\r\n*** 3\r\n*** 4\r\n*** 5\r\n");
}

TEST(DbgLogger, ProcessWideLoggerWritesYaml) {
  DbgLogger::Initialiser();
  TDebugLogger* l = DbgLogger::DebugLogger();
  ASSERT_NE(l, nullptr);
  l->Clear();
  {
    IPtr<IIndentInterface> bloc = l->push(u"b");
    l->logln(u"x");
  }
  EXPECT_EQ(Memoire(*l), u"b\r\n  log : x\r\n");
  l->Clear();
}

}  // namespace DbgLoggerTests
