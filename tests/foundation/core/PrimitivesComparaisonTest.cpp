#include "foundation/core/PrimitivesComparaison.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ql {
namespace PrimitivesComparaisonTests {
namespace {

using namespace PrimitivesComparaison;

// Each routine's result and answer for (A, B), then checks the swapped call is the mirror.
template <typename F, typename T>
void Verifier(F f, T a, T b, Integer attendu) {
  Integer r = 99;
  EXPECT_EQ(f(a, b, r), attendu != 0);
  EXPECT_EQ(r, attendu);
  EXPECT_EQ(f(b, a, r), attendu != 0);
  EXPECT_EQ(r, -attendu);
}

TEST(PrimitivesComparaisonTest, Entiers) {
  Verifier(ComparerEntier, Integer(-5), Integer(3), -1);
  Verifier(ComparerEntier, Integer(-2147483647 - 1), Integer(2147483647), -1);
  Verifier(ComparerEntier, Integer(7), Integer(7), 0);
  Verifier(ComparerEntierRelatif, Integer(-1), Integer(0), -1);
  // Unsigned: the top bit is a large value, not a sign.
  Verifier(ComparerCardinal, Cardinal(0x80000000u), Cardinal(1), 1);
  Verifier(ComparerOctet, Byte(200), Byte(100), 1);
  Verifier(ComparerMot, Word(65535), Word(0), 1);
  Verifier(ComparerMot, Word(12), Word(12), 0);
}

TEST(PrimitivesComparaisonTest, Booleens) {
  Verifier(ComparerBooleen, ByteBool(false), ByteBool(true), -1);
  Verifier(ComparerBooleen, ByteBool(true), ByteBool(true), 0);
  Verifier(ComparerBooleen, ByteBool::Brut(2), ByteBool(true), 1);
}

TEST(PrimitivesComparaisonTest, Reels) {
  Verifier(ComparerReel, 1.5, 1.5000000001, -1);
  Verifier(ComparerReel, -0.0, 0.0, 0);
  Verifier(ComparerReel, 3.0, 3.0, 0);
}

TEST(PrimitivesComparaisonTest, DateHeureAvecTolerance) {
  const double jour = 46000.5;
  const double ms = 1.0 / 86400000.0;
  Verifier(ComparerDateHeure, TDateTime(jour), TDateTime(jour + 2 * ms), 0);
  Verifier(ComparerDateHeure, TDateTime(jour), TDateTime(jour + 1000 * ms), -1);
  // About 4.6e-8 days at this magnitude.
  Verifier(ComparerDateHeure, TDateTime(jour), TDateTime(jour + 4.5e-8), 0);
  Verifier(ComparerDateHeure, TDateTime(jour), TDateTime(jour + 4.7e-8), -1);
  // Near zero the tolerance does not fall below 1e-12.
  Verifier(ComparerDateHeure, TDateTime(0.0), TDateTime(0.9e-12), 0);
  Verifier(ComparerDateHeure, TDateTime(0.0), TDateTime(1.1e-12), -1);
  const double nan = std::nan("");
  Verifier(ComparerDateHeure, TDateTime(nan), TDateTime(nan), 0);
}

TEST(PrimitivesComparaisonTest, Textes) {
  Verifier(ComparerTexteSansCasse, StringView(u"eleve"), StringView(u"ELEVE"), 0);
  // Linguistic order: case does not put capitals first.
  Verifier(ComparerTexteSansCasse, StringView(u"a"), StringView(u"B"), -1);
  Verifier(ComparerChaineSansCasse, StringView(u"Zoé"), StringView(u"zoe"), 1);  // accents count
  Verifier(ComparerTexteAvecCasse, StringView(u"eleve"), StringView(u"eleve"), 0);
  Integer r = 0;
  EXPECT_TRUE(ComparerTexteAvecCasse(u"eleve", u"Eleve", r));
  EXPECT_NE(r, 0);
  Verifier(ComparerTexteAvecCasse, StringView(u"abc"), StringView(u"Abd"), -1);
}

TEST(PrimitivesComparaisonTest, Octets) {
  const Byte a[] = {1, 2, 0x80, 4};
  const Byte b[] = {1, 2, 0x7F, 9};
  Integer r = 99;
  EXPECT_TRUE(ComparerOctets(a, b, 4, r));
  EXPECT_EQ(r, 1);  // unsigned: 0x80 is above 0x7F
  EXPECT_FALSE(ComparerOctets(a, b, 2, r));
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(ComparerOctets(nullptr, nullptr, 0, r));
  EXPECT_EQ(r, 0);
}

}  // namespace
}  // namespace PrimitivesComparaisonTests
}  // namespace ql
