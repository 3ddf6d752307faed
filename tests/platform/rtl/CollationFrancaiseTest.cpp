#include "platform/rtl/CollationFrancaise.h"

#include <gtest/gtest.h>

#include <random>

namespace ql {
namespace {

using CollationFrancaise::ComparerTexte;
using CollationFrancaise::ComparerTexteCollateur;
using CollationFrancaise::MemeTexteSansAccents;

TEST(CollationFrancaise, OrdreDesClesDeTexte) {
  struct Cas {
    const char16_t* A;
    const char16_t* B;
    int Attendu;
  };
  const Cas cas[] = {
      {u"DUPONT", u"dupont", 0},       // case ignored
      {u"cote", u"coté", -1},          // the unaccented form first
      {u"coté", u"côte", -1},          // accents read from the left
      {u"côte", u"côté", -1},
      {u"Évry", u"Evry", 1},
      {u"Évry", u"Evrya", -1},         // a letter outweighs an accent
      {u"", u"a", -1},
      {u"abc", u"abd", -1},
      {u"Zoé", u"zoe", 1},
      {u"Zoe", u"Zoë", -1},
      {u"Le Bris", u"Lebris", -1},     // a space sorts before letters
      {u"2nde", u"Seconde", -1},       // digits before letters
      {u"Müller", u"Muller", 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerTexte(c.A, c.B), c.Attendu) << StringToUtf8(c.A) << " / " << StringToUtf8(c.B);
    EXPECT_EQ(ComparerTexte(c.B, c.A), -c.Attendu);
    EXPECT_EQ(ComparerTexteCollateur(c.A, c.B), c.Attendu);
    EXPECT_EQ(AnsiCompareText(c.A, c.B), c.Attendu);
  }
}

// The weights table must give the collator's order on every text, not just the listed ones:
// random texts over letters, accents, punctuation and characters the table leaves to the
// collator, many of them sharing long prefixes.
TEST(CollationFrancaise, LaTableSuitLeCollateur) {
  ASSERT_TRUE(CollationFrancaise::TableDesPoidsActive());
  const String alphabet =
      u"aAbBcCeEiIoOuUyYzZ09 -'.,éÉèêëàâäçÇîïôöùûüÿÀÂ\u00C5ñØœßŒ\u0301\u4E2D\u0009";
  std::mt19937 alea(1234);
  const auto texte = [&](std::size_t longueurMax) {
    String s;
    const std::size_t n = alea() % (longueurMax + 1);
    for (std::size_t i = 0; i < n; ++i) s += alphabet[alea() % alphabet.size()];
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    const String a = texte(6);
    String b = a;
    switch (alea() % 3) {
      case 0: b = texte(6); break;
      case 1: if (!b.empty()) b[alea() % b.size()] = alphabet[alea() % alphabet.size()]; break;
      default: b += texte(2); break;
    }
    ASSERT_EQ(ComparerTexte(a, b), ComparerTexteCollateur(a, b)) << StringToUtf8(a) << " / " << StringToUtf8(b);
  }
}

TEST(CollationFrancaise, EgaliteSansCasseNiAccents) {
  EXPECT_TRUE(MemeTexteSansAccents(u"Évry", u"EVRY"));
  EXPECT_TRUE(MemeTexteSansAccents(u"saint-étienne", u"SAINT-ETIENNE"));
  EXPECT_FALSE(MemeTexteSansAccents(u"Evry", u"Evrie"));
  EXPECT_FALSE(MemeTexteSansAccents(u"Evry", u""));
}

}  // namespace
}  // namespace ql
