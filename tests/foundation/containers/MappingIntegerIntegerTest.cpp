#include "foundation/containers/MappingIntegerInteger.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace ql {
namespace {

TEST(MappingIntegerIntegerTest, ClesEnOrdreSigne) {
  MappingIntegerInteger::_TEMPLATE_MAPPING m;
  for (Integer k : {3, -1, INT_MAX, 0, INT_MIN, -5}) m.Associer(k, k / 2);
  std::vector<Integer> cles, valeurs;
  for (Integer k : m.Cles()) cles.push_back(k);
  for (Integer v : m.Valeurs()) valeurs.push_back(v);
  EXPECT_EQ(cles, (std::vector<Integer>{INT_MIN, -5, -1, 0, 3, INT_MAX}));
  EXPECT_EQ(valeurs, (std::vector<Integer>{INT_MIN / 2, -2, 0, 0, 1, INT_MAX / 2}));
  EXPECT_EQ(m.GetValeur(-5), -2);
  EXPECT_EQ(m.GetValeur(7), 0);
  EXPECT_FALSE(m.Contient(7));
}

}  // namespace
}  // namespace ql
