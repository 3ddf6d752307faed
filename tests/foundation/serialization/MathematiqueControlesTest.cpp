#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "foundation/serialization/Mathematique.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace MathematiqueControlesTests {
using namespace ql::Mathematique;

TEST(MathematiqueControles, NarrowingsKeepExactValuesAndRaiseOnAnyLoss) {
  EXPECT_EQ(EnSimpleControle(0.5L), 0.5f);
  EXPECT_EQ(EnSimpleControle(-1234.25L), -1234.25f);
  EXPECT_EQ(EnDoubleControle(0.1), 0.1) << "a double read back as extended is exact";
  EXPECT_THROW(EnSimpleControle(0.1L), EInvalidOp) << "inexact";
  EXPECT_THROW(EnDoubleControle(1.0L / 3.0L), EInvalidOp) << "inexact";
  EXPECT_THROW(EnSimpleControle(1e300L), EOverflow);
  EXPECT_THROW(EnDoubleControle(1e4000L), EOverflow);
  EXPECT_THROW(EnSimpleControle(1e-50L), EUnderflow);
  EXPECT_THROW(EnSimpleControle(std::numeric_limits<Extended>::signaling_NaN()), EInvalidOp);
  EXPECT_TRUE(std::isinf(EnDoubleControle(std::numeric_limits<Extended>::infinity())));
}

TEST(MathematiqueControles, TheCallersFloatingPointStateIsLeftAsItWas) {
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_DIVBYZERO);
  EXPECT_THROW(EnSimpleControle(0.1L), EInvalidOp);
  EXPECT_NE(std::fetestexcept(FE_DIVBYZERO), 0);
  EXPECT_EQ(std::fetestexcept(FE_INEXACT), 0);
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(MathematiqueControles, DelayIsMeasuredAcrossTheTickCounterWrap) {
  struct Cas {
    Cardinal maintenant, debut, delai;
    bool attendu;
  };
  const Cas cas[] = {
      {5000, 1000, 0, true},             // no limit
      {5000, 1000, 4000, true},          // exactly the delay
      {5001, 1000, 4000, false},
      {100, 0xFFFFFF00u, 500, true},     // wrapped: 356 ms passed
      {1000, 0xFFFFFF00u, 500, false},   // wrapped: 1,256 ms passed
  };
  for (const auto& c : cas)
    EXPECT_EQ(DelaiNonDepasse(c.maintenant, c.debut, c.delai), c.attendu)
        << c.maintenant << " " << c.debut << " " << c.delai;
}

}  // namespace MathematiqueControlesTests
