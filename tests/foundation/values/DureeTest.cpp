#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/values/Duree.h"
#include "foundation/containers/Times.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace DureeTests {
namespace {

constexpr Double Heure = 1.0 / 24;
constexpr Double Minute = 1.0 / 1440;
const Double NaN = std::numeric_limits<Double>::quiet_NaN();
const Double Infini = std::numeric_limits<Double>::infinity();

TypeDuree D(Double jours) { return TypeDuree::CreerDepuisValeur(jours); }
TypeDuree Minutes(Integer n) { return TypeDuree::CreerDepuisQuotient(n, 1440); }

}  // namespace

TEST(Duree, EmptyDurationIsTheNegativeQuietNaNOnEightBytes) {
  Byte image[8];
  std::memcpy(image, &DureeNulle.FValeur, sizeof image);
  const std::vector<Byte> attendu = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xFF};
  EXPECT_EQ(std::vector<Byte>(image, image + 8), attendu);

  // Stored through the binary formatter exactly as these bytes, and read back as empty.
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  EXPECT_EQ(f->EcrireDouble(DureeNulle.Valeur()), 8);
  EXPECT_EQ(std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize()), attendu);
  flux.SetPosition(0);
  Double relu = 0;
  ASSERT_EQ(f->LireDouble(relu), 8);
  EXPECT_TRUE(D(relu).EstNulle());
  EXPECT_EQ(std::memcmp(&relu, &DureeNulle.FValeur, 8), 0);
}

TEST(Duree, EveryNaNIsEmptyAndZeroIsNot) {
  EXPECT_TRUE(DureeNulle.EstNulle());
  EXPECT_TRUE(D(NaN).EstNulle());
  EXPECT_FALSE(DureeZero.EstNulle());
  EXPECT_FALSE(D(Infini).EstNulle());
  EXPECT_TRUE(D(Infini).EstInfinie());
  EXPECT_TRUE(D(-Infini).EstInfinie());
  EXPECT_FALSE(DureeNulle.EstInfinie());
  EXPECT_FALSE(D(1.5).EstInfinie());
}

TEST(Duree, ToleranceComparison) {
  struct Cas {
    Double A, B;
    Integer Attendu;
  };
  const Cas cas[] = {
      {1.0, 1.0, 0},          {1.0, 1.0 + 1e-13, 0},  // within the absolute floor of 1e-12
      {1.0, 1.0 + 1e-11, -1}, {0.0, 9e-13, 0},
      {0.0, 2e-12, -1},       {1e6, 1e6 + 5e-7, 0},  // relative: 1e-12 x 1e6 = 1e-6
      {1e6, 1e6 + 2e-6, -1},  {2.0, 1.0, 1},
      {NaN, 5.0, 0},  // the empty duration equals everything
      {5.0, NaN, 0},          {Infini, Infini, 0},
      {-Infini, Infini, -1},  {Infini, 1e300, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.A << " vs " << c.B);
    EXPECT_EQ(D(c.A).Comparer(D(c.B)), c.Attendu);
    EXPECT_EQ(D(c.A).Comparer(c.B), c.Attendu);
    EXPECT_EQ(D(c.A) == D(c.B), c.Attendu == 0);
    EXPECT_EQ(D(c.A) != c.B, c.Attendu != 0);
    EXPECT_EQ(D(c.A) < D(c.B), c.Attendu < 0);
    EXPECT_EQ(D(c.A) > c.B, c.Attendu > 0);
  }
  // The operator = of an empty and a zero duration is true.
  EXPECT_TRUE(DureeNulle == DureeZero);
}

TEST(Duree, RegisteredComparerSeesTwoEmptyDurationsAsEqual) {
  const TypeDuree a = DureeNulle, b = D(NaN), un = D(1.0), deux = D(2.0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(&a, &a), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(&a, &b), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(&un, &deux), -1);
  EXPECT_EQ(TComparerDuree::ComparerDurees(&deux, &un), 1);
  EXPECT_EQ(TComparerDuree::GetComparateur(), &TComparerDuree::ComparerDurees);

  Duree::Initialiser();
  Duree::Initialiser();  // binding twice is harmless
  EXPECT_EQ(BaseComparer::GetComparateurType(TypeInfoOf<TypeDuree>(), sizeof(TypeDuree)),
            &TComparerDuree::ComparerDurees);
}

TEST(Duree, ConstructionAndConversions) {
  EXPECT_DOUBLE_EQ(TypeDuree::CreerDepuisQuotient(90, 1440).Valeur(), 90.0 / 1440);
  EXPECT_DOUBLE_EQ(TypeDuree::CreerDepuisNombre(1.5, 24).Valeur(), 1.5 / 24);
  EXPECT_DOUBLE_EQ(D(1.5 * Heure).EnNombre(24), 1.5);
  EXPECT_EQ(Minutes(90).EnEntier(1440), 90);
  EXPECT_EQ(Minutes(-90).EnEntier(1440), -90);
  // Halves go upward, not to even.
  EXPECT_EQ(D(0.5 * Minute).EnEntier(1440), 1);
  EXPECT_EQ(D(2.5 * Minute).EnEntier(1440), 3);
  EXPECT_EQ(D(-0.5 * Minute).EnEntier(1440), 0);
  EXPECT_EQ(D(-1.5 * Minute).EnEntier(1440), -1);
  EXPECT_THROW(DureeNulle.EnEntier(1440), EInvalidOperation);
}

TEST(Duree, Arithmetic) {
  const TypeDuree h1 = D(Heure), h2 = D(2 * Heure);
  EXPECT_DOUBLE_EQ((h1 + h2).Valeur(), 3 * Heure);
  EXPECT_DOUBLE_EQ(TypeDuree::Additionner(h1, h2).Valeur(), 3 * Heure);
  EXPECT_DOUBLE_EQ((h1 - h2).Valeur(), -Heure);
  EXPECT_DOUBLE_EQ((-h1).Valeur(), -Heure);
  EXPECT_DOUBLE_EQ((h1 * 3.0).Valeur(), 3 * Heure);
  EXPECT_DOUBLE_EQ((3.0 * h1).Valeur(), 3 * Heure);
  EXPECT_DOUBLE_EQ(h2 / h1, 2.0);
  EXPECT_DOUBLE_EQ((h2 / 4.0).Valeur(), Heure / 2);
  EXPECT_DOUBLE_EQ(1.0 + h1, 1.0 + Heure);
  TypeDuree total = DureeZero;
  total += h1;
  total += h2;
  EXPECT_DOUBLE_EQ(total.Valeur(), 3 * Heure);
  EXPECT_TRUE((DureeNulle + h1).EstNulle());
}

TEST(Duree, IntegerQuotient) {
  struct Cas {
    Double A, B;
    Integer Attendu;
  };
  const Cas cas[] = {
      {7 * Heure, 2 * Heure, 3},   {6 * Heure, 2 * Heure, 3},
      {-7 * Heure, 2 * Heure, -4},  // the integer part goes toward minus infinity
      {Heure, 0.0, 2147483647},    {0.0, 0.0, 2147483647},
  };
  for (const Cas& c : cas) EXPECT_EQ(TypeDuree::IntDivide(D(c.A), D(c.B)), c.Attendu) << c.A;
}

TEST(Duree, MinuteExactHundredths) {
  struct Cas {
    Integer Minutes;
    Integer Centiemes;
  };
  const Cas cas[] = {{0, 0},   {1, 2},      {2, 3},    {3, 5},      {4, 7},
                     {5, 8},   {6, 10},     {30, 50},  {61, 102},   {63, 105},
                     {-1, -2}, {-61, -102}, {90, 150}, {1439, 2398}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Minutes);
    EXPECT_EQ(Minutes(c.Minutes).EnCentiemesDHeure(), c.Centiemes);
    EXPECT_EQ(Minutes(c.Minutes).MinutesVersCentiemes().CentiemesVersMinutes().EnEntier(1440),
              c.Minutes);
  }
  // Every minute of a day comes back as itself, and matches the integer mapping of the time
  // helpers.
  for (Integer m = -1440; m <= 1440; ++m) {
    ASSERT_EQ(Minutes(m).MinutesVersCentiemes().CentiemesVersMinutes().EnEntier(1440), m) << m;
    ASSERT_EQ(Minutes(m).EnCentiemesDHeure(), TCustomTime::MinuteToCentihour(m)) << m;
  }
}

TEST(Duree, HundredthsMappingLeavesEmptyInfiniteAndHugeValuesAlone) {
  for (const Double v : {Infini, -Infini, 1e6, -1e6}) {
    EXPECT_EQ(D(v).MinutesVersCentiemes().Valeur(), v);
    EXPECT_EQ(D(v).CentiemesVersMinutes().Valeur(), v);
  }
  EXPECT_TRUE(DureeNulle.MinutesVersCentiemes().EstNulle());
  EXPECT_TRUE(DureeNulle.CentiemesVersMinutes().EstNulle());
}

}  // namespace DureeTests
