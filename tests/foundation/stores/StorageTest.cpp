#include "foundation/stores/Storage.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/Streams.h"

using namespace ql;

namespace StorageTests {
namespace {

std::string Octets(TMemoryStream& m) {
  return std::string(reinterpret_cast<const char*>(m.Memory()), static_cast<std::size_t>(m.GetSize()));
}

// Captures the debugger's output for the life of the object.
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

TEST(Storage, StringStorageKeepsTextSpacesAndLineEnds) {
  auto s = CreerPossede<TStringStorage>();
  s->ad(u"a");
  s->ad_();
  s->ad(u"b");
  s->adln();
  EXPECT_EQ(s->GetAsString(), u"a b\r\n");
  s->clear();
  EXPECT_EQ(s->GetAsString(), u"");
}

TEST(Storage, DebugStorageSendsWholeLinesAndFlushesTheRestWhenFreed) {
  SortieCapturee sortie;
  {
    auto s = CreerPossede<TDebugStorage>();
    s->ad(u"un");
    s->ad_();
    s->ad(u"deux");
    EXPECT_TRUE(sortie.Lignes.empty());
    s->adln();
    s->adln();
    s->ad(u"reste");
  }
  EXPECT_EQ(sortie.Lignes, (std::vector<String>{u"un deux", u"", u"reste"}));
  {
    auto s = CreerPossede<TDebugStorage>();
  }
  EXPECT_EQ(sortie.Lignes.size(), 3u);
}

TEST(Storage, Utf8StreamStorageWritesBytesWithoutMark) {
  auto flux = CreerPossede<TMemoryStream>();
  auto s = CreerPossede<TMemStreamStorage>(flux.get());
  s->ad(u"é");
  s->ad_();
  s->ad(u"x");
  s->adln();
  EXPECT_EQ(Octets(*flux), "\xC3\xA9 x\r\n");
  s->clear();
  EXPECT_EQ(flux->GetSize(), 0);
  s->ad(u"y");
  EXPECT_EQ(Octets(*flux), "y");
}

TEST(Storage, DualStorageForwardsToBothSinks) {
  auto a = CreerPossede<TStringStorage>();
  auto b = CreerPossede<TStringStorage>();
  auto d = CreerPossede<TDualStorage>(a.get(), b.get());
  d->ad(u"x");
  d->ad_();
  d->adln();
  EXPECT_EQ(a->GetAsString(), u"x \r\n");
  EXPECT_EQ(b->GetAsString(), u"x \r\n");
  d->clear();
  EXPECT_EQ(a->GetAsString(), u"");
  EXPECT_EQ(b->GetAsString(), u"");
}

TEST(Storage, DbgStorageKeepsEverythingAndWritesThePendingLineEnd) {
  SortieCapturee sortie;
  auto s = CreerPossede<TDbgStorage>();
  s->ad(u"a");
  s->adln();
  s->SetStorage2(CreerPossede<TDebugStorage>());
  s->ad(u"<log val=\"b");
  s->SetLineEnd(u"\"/>");
  s->adln();
  s->ad(u"c");
  s->adln();
  EXPECT_EQ(Octets(s->MemStream()), "a\r\n<log val=\"b\"/>\r\nc\r\n");
  EXPECT_EQ(sortie.Lignes, (std::vector<String>{u"<log val=\"b\"/>", u"c"}));
  s->SetStorage2(nullptr);
  s->ad(u"d");
  s->adln();
  EXPECT_EQ(sortie.Lignes.size(), 2u);
  s->clear();
  EXPECT_EQ(s->MemStream().GetSize(), 0);
}

}  // namespace StorageTests
