#include <gtest/gtest.h>

#include "engine/base/Chemin.h"

using namespace ql;

namespace {

std::vector<String> Composantes(std::initializer_list<const char16_t*> l) {
  std::vector<String> r;
  for (const char16_t* s : l) r.emplace_back(s);
  return r;
}

TEST(Chemin, SetEnChaineEtGetEnChaine) {
  struct Cas {
    const char16_t* texte;
    std::vector<String> composantes;
  };
  const Cas cas[] = {
      {u"/donnees/bases/", Composantes({u"", u"donnees", u"bases", u""})},
      {u"/donnees/bases", Composantes({u"", u"donnees", u"bases"})},
      {u"a//b", Composantes({u"a", u"", u"b"})},
      {u"../x", Composantes({u"..", u"x"})},
      {u"/", Composantes({u"", u""})},
      {u"seul", Composantes({u"seul"})},
      {u"", Composantes({})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.texte));
    TChemin ch(c.texte);
    EXPECT_EQ(ch.Composantes(), c.composantes);
    EXPECT_EQ(ch.GetEnChaine(), c.texte);
  }
}

TEST(Chemin, PartitionEtGenre) {
  struct Cas {
    const char16_t* texte;
    const char16_t* partition;
    Integer genre;
  };
  const Cas cas[] = {
      {u"/a/b", u"/", TChemin::GenreAbsolu},
      {u"/", u"/", TChemin::GenreAbsolu},
      {u"//serveur/partage/a", u"//serveur/partage", TChemin::GenreAbsolu},
      {u"a/b", u"", TChemin::GenreRelatif},
      {u"../a", u"", TChemin::GenreRelatif},
      {u"", u"", TChemin::GenreRelatif},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.texte));
    TChemin ch(c.texte);
    EXPECT_EQ(ch.GetLettrePartition(), c.partition);
    EXPECT_EQ(ch.GetGenre(), c.genre);
  }
}

TEST(Chemin, Simplifier) {
  struct Cas {
    const char16_t* texte;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"/a/b/../c", u"/a/c"},
      {u"/a/b/../../c", u"/c"},
      {u"../a", u"../a"},          // a ".." in the first place stays
      {u"../../a", u"../../a"},    // and so does the one after it
      {u"a/../../b", u"../b"},
      {u"/..", u"/"},              // above the root is the root
      {u"/a/..", u"/"},
      {u"/../a", u"/a"},
      {u"a/..", u""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(c.texte));
    TChemin ch(c.texte);
    ch.Simplifier();
    EXPECT_EQ(ch.GetEnChaine(), c.attendu);
  }
}

TEST(Chemin, ForcerGenreRelatif) {
  TChemin ch(u"/a/b/c");
  ch.ForcerGenre(TChemin::GenreRelatif, TChemin(u"/a/x"));
  EXPECT_EQ(ch.Composantes(), Composantes({u"..", u"b", u"c"}));
  EXPECT_EQ(ch.GetGenre(), TChemin::GenreRelatif);

  // A reference written with its final separator is the same folder.
  TChemin ch2(u"/a/b/c");
  ch2.ForcerGenre(TChemin::GenreRelatif, TChemin(u"/a/x/"));
  EXPECT_EQ(ch2.GetEnChaine(), u"../b/c");

  TChemin dessous(u"/a/x/y/f.ver");
  dessous.ForcerGenre(TChemin::GenreRelatif, TChemin(u"/a/x"));
  EXPECT_EQ(dessous.GetEnChaine(), u"y/f.ver");
}

TEST(Chemin, ForcerGenreRelatifAutrePartition) {
  // Another partition: the path stays absolute.
  TChemin ch(u"//serveur/partage/a/b");
  ch.ForcerGenre(TChemin::GenreRelatif, TChemin(u"/a"));
  EXPECT_EQ(ch.GetEnChaine(), u"//serveur/partage/a/b");
  TChemin local(u"/a/b");
  local.ForcerGenre(TChemin::GenreRelatif, TChemin(u"//serveur/partage/a"));
  EXPECT_EQ(local.GetEnChaine(), u"/a/b");
  // A relative reference has no partition either.
  local.ForcerGenre(TChemin::GenreRelatif, TChemin(u"a"));
  EXPECT_EQ(local.GetEnChaine(), u"/a/b");
}

TEST(Chemin, ForcerGenreAbsolu) {
  TChemin ch(u"../b/c");
  ch.ForcerGenre(TChemin::GenreAbsolu, TChemin(u"/a/x"));
  EXPECT_EQ(ch.GetEnChaine(), u"/a/b/c");
  // Back and forth gives the path again.
  TChemin aller(u"/donnees/2024/base.ver");
  const TChemin reference(u"/donnees/2023/archives");
  aller.ForcerGenre(TChemin::GenreRelatif, reference);
  EXPECT_EQ(aller.GetEnChaine(), u"../../2024/base.ver");
  aller.ForcerGenre(TChemin::GenreAbsolu, reference);
  EXPECT_EQ(aller.GetEnChaine(), u"/donnees/2024/base.ver");
  // Already of that kind: unchanged.
  TChemin deja(u"/x/../y");
  deja.ForcerGenre(TChemin::GenreAbsolu, reference);
  EXPECT_EQ(deja.GetEnChaine(), u"/x/../y");
}

}  // namespace
