#include "tables/toolkit/LongSet.h"

#include <gtest/gtest.h>

#include <array>

#include "foundation/core/TypesUtiles.h"
#include "tables/types/Type_JoursSemaine.h"

namespace ql {
namespace LongSetTest {

using M = TMethodesBitSet;

TEST(LongSet, BitsEtMots) {
  std::array<Cardinal, 3> s{};
  M::IncludeBit(33, s);
  EXPECT_EQ(s[1], 2u);
  EXPECT_TRUE(M::BitIsIncluded(33, s));
  M::IncludeOrExcludeBit(true, 95, s);
  EXPECT_EQ(s[2], 0x80000000u);
  M::IncludeOrExcludeBit(false, 33, s);
  EXPECT_EQ(s[1], 0u);
  EXPECT_EQ(M::FirstBit(s), 95);
  EXPECT_EQ(M::LastBit(s), 95);
  // Past the array: refused, nothing written.
  EXPECT_THROW(M::IncludeBit(96, s), ERangeError);
  EXPECT_THROW(M::BitIsIncluded(200, s), ERangeError);
  EXPECT_THROW(M::Clear(s, 97), ERangeError);
  EXPECT_EQ(s[2], 0x80000000u);
}

TEST(LongSet, PremierEtDernierBit) {
  const std::array<Cardinal, 2> vide{}, zero{1, 0}, bits{0x100, 0x10};
  EXPECT_EQ(M::FirstBit(vide), 0);
  EXPECT_EQ(M::LastBit(vide), 0);
  EXPECT_EQ(M::FirstBit(zero), 0);
  EXPECT_EQ(M::LastBit(zero), 0);
  EXPECT_EQ(M::FirstBit(bits), 8);
  EXPECT_EQ(M::LastBit(bits), 36);
}

TEST(LongSet, Remplir) {
  std::array<Cardinal, 2> s{0xFFFFFFFF, 0xFFFFFFFF};
  M::Fill(30, 33, s, 40);
  EXPECT_EQ(s[0], 0xC0000000u);
  EXPECT_EQ(s[1], 0x3u);
  M::Fill(5, 4, s, 40);
  EXPECT_TRUE(M::IsEmpty(s, 64));
  s = {7, 7};
  EXPECT_THROW(M::Fill(0, 64, s, 40), ERangeError);
  EXPECT_EQ(s[0], 7u);  // refused before anything was cleared
}

TEST(LongSet, OperationsMotAMot) {
  // N = 40 covers two whole words: bits 40 to 63 take part.
  const std::array<Cardinal, 2> a{0x0F, 0x80000000}, b{0x3C, 0x80000001};
  std::array<Cardinal, 2> r{};
  M::DoUnionWith(a, b, r, 40);
  EXPECT_EQ(r, (std::array<Cardinal, 2>{0x3F, 0x80000001}));
  M::SubstractWith(a, b, r, 40);
  EXPECT_EQ(r, (std::array<Cardinal, 2>{0x03, 0}));
  M::DoIntersectionWith(a, b, r, 40);
  EXPECT_EQ(r, (std::array<Cardinal, 2>{0x0C, 0x80000000}));
  M::DoXORWith(a, b, r, 40);
  EXPECT_EQ(r, (std::array<Cardinal, 2>{0x33, 1}));
  EXPECT_TRUE(M::IntersectWith(a, b, 40));
  EXPECT_FALSE(M::IntersectWith(a, std::array<Cardinal, 2>{0xF0, 0}, 40));
  EXPECT_FALSE(M::IsEqualTo(a, std::array<Cardinal, 2>{0x0F, 0}, 40));
  EXPECT_TRUE(M::IsEqualTo(a, std::array<Cardinal, 2>{0x0F, 0x12345678}, 32));
  EXPECT_FALSE(M::IsSubsetOf(a, b, 40));
  EXPECT_TRUE(M::IsSubsetOf(std::array<Cardinal, 2>{0x0C, 0x80000000}, b, 40));
  EXPECT_EQ(M::BitCount(b, 40), 6);
  EXPECT_EQ(M::BitCount(b, 32), 4);
  // The result may be an operand.
  std::array<Cardinal, 2> c = a;
  M::DoUnionWith(c, b, c, 64);
  EXPECT_EQ(c, (std::array<Cardinal, 2>{0x3F, 0x80000001}));
  EXPECT_THROW(M::DoUnionWith(a, b, std::span<Cardinal>(r.data(), 1), 40), ERangeError);
}

TEST(LongSet, TraceDebug) {
  struct Cas {
    Cardinal Bits;
    const char16_t* Texte;
  };
  const Cas cas[] = {{0, u"[]"},
                     {0b110100111, u"[0..2,5,7..8]"},
                     {0xFFFFFFFF, u"[0..31]"},
                     {0x80000001, u"[0,31]"},
                     {0xC0000000, u"[30..31]"}};
  for (const Cas& c : cas) EXPECT_EQ(M::TraceDebug(M::CardinalEnBitSet(c.Bits)), c.Texte);
  EXPECT_EQ(M::BitSetEnCardinal(M::CardinalEnBitSet(0xDEADBEEF)), 0xDEADBEEFu);
  BitSet s{0, 31};
  EXPECT_EQ(M::BitSetEnCardinal(s), 0x80000001u);
}

TEST(JoursSemaine, FormeCardinale) {
  const TypeJoursSemaine tous = TMethodesJoursSemaine::CardinalEnEnsemble(0xFF);
  for (TypeJourSemaine j = 0; j <= 6; ++j) EXPECT_TRUE(tous.Contains(j));
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(tous), 0x7Fu);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(TMethodesJoursSemaine::CardinalEnEnsemble(0x12345605)), 0x05u);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(TypeJoursSemaine{1, 3}), 0x0Au);
  static_assert(sizeof(TypeJoursSemaine) == 1 && sizeof(BitSet) == 4 && sizeof(TypeSmallSet) == 1);
}

}  // namespace LongSetTest
}  // namespace ql
