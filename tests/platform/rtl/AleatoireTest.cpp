#include "platform/rtl/Aleatoire.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace ql;

TEST(Aleatoire, DrawsStayBelowTheBoundAndCoverIt) {
  EXPECT_EQ(Aleatoire::EntierCryptographique(0), 0u);
  EXPECT_EQ(Aleatoire::EntierCryptographique(1), 0u);
  std::vector<int> vus(7, 0);
  for (int i = 0; i < 2000; ++i) {
    const Cardinal v = Aleatoire::EntierCryptographique(7);
    ASSERT_LT(v, 7u);
    ++vus[v];
  }
  // 2000 draws over 7 values: each is seen about 286 times; 150 is far outside chance.
  for (int n : vus) EXPECT_GT(n, 150);
}

TEST(Aleatoire, FillsTheWholeBuffer) {
  std::array<Byte, 64> a{}, b{};
  Aleatoire::OctetsCryptographiques(a.data(), a.size());
  Aleatoire::OctetsCryptographiques(b.data(), b.size());
  EXPECT_NE(a, b);
  // The last bytes are drawn too, not left at zero.
  int nonNuls = 0;
  for (std::size_t i = 48; i < 64; ++i) nonNuls += a[i] != 0;
  EXPECT_GT(nonNuls, 0);
}
