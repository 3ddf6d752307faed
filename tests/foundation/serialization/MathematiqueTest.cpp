#include "foundation/serialization/Mathematique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/rtl/Exception.h"

namespace ql {
namespace MathematiqueTests {
namespace {

using M = TMethodesMathematique;

struct CasSomme16 {
  SmallInt depart, increment, attendu;
  bool retour;
};

TEST(MathematiqueTest, IncrementerSansDebordement16) {
  const CasSomme16 cas[] = {
      {32000, 1000, 32767, false},     // saturates at plus infinity
      {-32000, -1000, -32766, true},   // below the range
      {5, -32767, -32767, true},       // minus infinity absorbs
      {5, 32767, 32767, false},        // plus infinity absorbs
      {32767, -32767, 32767, false},   // an infinite total stays
      {-32767, 32767, -32767, true},
      {100, -250, -150, false},
      {-100, 250, 150, false},
      {-30000, -2767, -32766, true},   // reaching minus infinity exactly is below the range too
      {-30000, -2766, -32766, false},  // one above it is an ordinary sum
      {32000, 767, 32767, false},
  };
  for (const auto& c : cas) {
    SmallInt r = c.depart;
    EXPECT_EQ(M::IncrementerSansDebordement(r, c.increment), c.retour) << c.depart << "+" << c.increment;
    EXPECT_EQ(r, c.attendu) << c.depart << "+" << c.increment;
  }
}

TEST(MathematiqueTest, IncrementerSansDebordement32) {
  struct Cas {
    Integer depart, increment, attendu;
    bool retour;
  };
  const Cas cas[] = {
      {2147483000, 1000, 2147483647, false},
      {-2147483000, -1000, -2147483646, true},
      {7, -2147483647, -2147483647, true},
      {2147483647, -5, 2147483647, false},
      {-2147483647, 5, -2147483647, true},
      {-5, 3, -2, false},
  };
  for (const auto& c : cas) {
    Integer r = c.depart;
    EXPECT_EQ(M::IncrementerSansDebordement(r, c.increment), c.retour) << c.depart << "+" << c.increment;
    EXPECT_EQ(r, c.attendu) << c.depart << "+" << c.increment;
  }
}

TEST(MathematiqueTest, DebordeSurAjoutLaisseLIncrementInfiniGagner) {
  // Unlike the saturating sum, an infinite increment replaces even an infinite total.
  const CasSomme16 cas[] = {
      {32767, -32767, -32767, true},
      {-32767, 32767, 32767, false},
      {-32767, 10, -32767, true},
      {32000, 1000, 32767, false},
      {-32000, -1000, -32766, true},
      {10, 20, 30, false},
  };
  for (const auto& c : cas) {
    SmallInt r = c.depart;
    EXPECT_EQ(M::DebordeSurAjout(r, c.increment), c.retour) << c.depart << "+" << c.increment;
    EXPECT_EQ(r, c.attendu) << c.depart << "+" << c.increment;
  }
}

TEST(MathematiqueTest, ProduitSansDebordement) {
  struct Cas {
    Integer a, b, attendu;
  };
  const Cas cas[] = {
      {-70000, 70000, -2147483647},
      {70000, 70000, 2147483647},
      {-70000, -70000, 2147483647},
      {0, 2147483647, 0},
      {12, -11, -132},
      {-2147483647 - 1, 1, -2147483647},  // no 32-bit magnitude: saturates, never wraps
      {46340, 46340, 2147395600},
      {2147483647, 1, 2147483647},        // infinity stays infinity
  };
  for (const auto& c : cas) EXPECT_EQ(M::ProduitSansDebordement(c.a, c.b), c.attendu) << c.a << "*" << c.b;
}

TEST(MathematiqueTest, PourcentageValeurTronqueVersZero) {
  EXPECT_EQ(M::PourcentageValeur(7, 50, 100), 3);
  EXPECT_EQ(M::PourcentageValeur(-7, 50, 100), -3);
  // The product exceeds 32 bits; the extended computation keeps it.
  EXPECT_EQ(M::PourcentageValeur(2000000000, 3, 4), 1500000000);
  EXPECT_THROW(M::PourcentageValeur(1, 1, 0), EDivByZero);
  EXPECT_THROW(M::PourcentageValeur(2000000000, 2, 1), EIntOverflow);
}

TEST(MathematiqueTest, EstNombrePremier) {
  struct Cas {
    Cardinal n;
    bool premier;
  };
  const Cas cas[] = {{0, false},       {1, true},          {2, true},          {3, true},
                     {4, false},       {9, false},         {25, false},        {97, true},
                     {7919, true},     {65521u * 65521u, false},  // square of a prime: the limit is included
                     {4294967291u, true}, {4294967295u, false}};
  for (const auto& c : cas) EXPECT_EQ(M::EstNombrePremier(c.n), c.premier) << c.n;
}

TEST(MathematiqueTest, PartieEntiereEtArrondis) {
  EXPECT_EQ(M::PartieEntiere(-1.5), -2);
  EXPECT_EQ(M::PartieEntiere(1.999), 1);
  EXPECT_EQ(M::PartieEntiere(-3.0), -3);
  EXPECT_EQ(M::PartieEntiere(3e10), 2147483647);
  EXPECT_EQ(M::PartieEntiere(-3e10), -2147483647);
  EXPECT_EQ(M::PartieEntiere(std::numeric_limits<double>::infinity()), 2147483647);
  EXPECT_THROW(M::PartieEntiere(std::nan("")), EInvalidOperation);

  EXPECT_EQ(M::ReelEnEntier(Mathematique::TypeArrondi::ArrondiParExces, 1.2), 2);
  EXPECT_EQ(M::ReelEnEntier(Mathematique::TypeArrondi::ArrondiParExces, -1.2), -1);
  EXPECT_EQ(M::ReelEnEntier(Mathematique::TypeArrondi::ArrondiAuPlusProche, 2.5), 3);
  EXPECT_EQ(M::ReelEnEntier(Mathematique::TypeArrondi::ArrondiAuPlusProche, -2.5), -2);
  EXPECT_EQ(M::ReelEnEntier(Mathematique::TypeArrondi::ArrondiParDefaut, 2.9), 2);
  EXPECT_EQ(M::ReelEnEntier(static_cast<Mathematique::TypeArrondi>(7), 2.5), 2);  // half to even
}

TEST(MathematiqueTest, EntierEnReelDonneLesInfinis) {
  EXPECT_EQ(M::EntierEnReel(-2147483647), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(M::EntierEnReel(2147483647), std::numeric_limits<double>::infinity());
  EXPECT_EQ(M::EntierEnReel(-2147483646), -2147483646.0);
  // Round trip of the markers through the integer part.
  EXPECT_EQ(M::PartieEntiere(M::EntierEnReel(2147483647)), 2147483647);
  EXPECT_EQ(M::PartieEntiere(M::EntierEnReel(-2147483647)), -2147483647);
}

TEST(MathematiqueTest, Crc16EtCrc32) {
  // Check values computed apart with a bitwise implementation.
  const std::string chiffres = "123456789";
  EXPECT_EQ(M::Crc16(chiffres.data(), 9), 0xBB3D);
  EXPECT_EQ(M::Crc32(chiffres.data(), 9), 0x2DFD2D88u);
  EXPECT_EQ(M::Crc16("abc", 3), 0x9738);
  EXPECT_EQ(M::Crc32("abc", 3), 0xCA6598D0u);
  Byte tous[256];
  for (int i = 0; i < 256; ++i) tous[i] = static_cast<Byte>(i);
  EXPECT_EQ(M::Crc16(tous, 256), 0xBAD3);
  EXPECT_EQ(M::Crc32(tous, 256), 0x2493092Bu);
  EXPECT_EQ(M::Crc16(nullptr, 0), 0);
  EXPECT_EQ(M::Crc32(nullptr, 0), 0u);
}

TEST(MathematiqueTest, Crc32DUneChaineSurLesUnitesUtf16) {
  EXPECT_EQ(M::Crc32(String(u"123456789")), 0xC58B273Au);
  // Accents, a character above 0xFF and a surrogate pair.
  EXPECT_EQ(M::Crc32(String(u"Élève €\U0001D11E")), 0x34514391u);
  EXPECT_EQ(M::Crc32(String()), 0u);
}

TEST(MathematiqueTest, CompterElements) {
  const Byte un[] = {0x89};  // elements 0, 3 and 7
  EXPECT_EQ(M::CompterElements(un, 1), 3u);
  const Byte plusieurs[] = {0xFF, 0x00, 0x01, 0x80};
  EXPECT_EQ(M::CompterElements(plusieurs, 4), 10u);
  EXPECT_EQ(M::CompterElements(plusieurs, 0), 0u);
}

TEST(MathematiqueTest, Permuter) {
  Integer a = -1, b = 2;
  M::Permuter(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, -1);
  Cardinal c = 4000000000u, d = 1;
  M::Permuter(c, d);
  EXPECT_EQ(c, 1u);
  EXPECT_EQ(d, 4000000000u);
}

TEST(MathematiqueTest, DivisionsExactes) {
  struct Cas {
    Integer num, denom, div, mod;
  };
  const Cas cas[] = {
      {-7, 2, -4, 1},   {7, 2, 3, 1},    {-8, 2, -4, 0},  {0, 5, 0, 0},
      {-7, -2, 2, -3},  // the sign of the numerator alone decides
      {7, -2, -3, 1},   {-1, 7, -1, 6},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(M::DivExact(c.num, c.denom), c.div) << c.num << "/" << c.denom;
    Integer mod = 99, div = 99;
    M::DivModExact(c.num, c.denom, mod, div);
    EXPECT_EQ(div, c.div) << c.num << "/" << c.denom;
    EXPECT_EQ(mod, c.mod) << c.num << "/" << c.denom;
    EXPECT_EQ(div * c.denom + mod, c.num);
  }
  Integer mod = 0, div = 0;
  EXPECT_THROW(M::DivExact(1, 0), EDivByZero);
  EXPECT_THROW(M::DivModExact(1, 0, mod, div), EDivByZero);
  EXPECT_THROW(M::DivExact(std::numeric_limits<Integer>::min(), -1), EIntOverflow);
}

}  // namespace
}  // namespace MathematiqueTests
}  // namespace ql
