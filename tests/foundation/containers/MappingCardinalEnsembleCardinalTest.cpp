#include "foundation/containers/MappingCardinalEnsembleCardinal.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace {

TEST(MappingCardinalEnsembleCardinalTest, AjouterAEnsemble) {
  MappingCardinalEnsembleCardinal::_TEMPLATE_MAPPING m;
  m.Initialiser(false);
  m.AjouterAEnsemble(0x80000000u, 4);
  m.AjouterAEnsemble(1, 0xFFFFFFFFu);
  m.AjouterAEnsemble(1, 2);
  const auto copie = m;
  m.AjouterAEnsemble(1, 3);
  std::vector<Cardinal> cles;
  for (Cardinal k : m.Cles()) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<Cardinal>{1, 0x80000000u}));
  EXPECT_EQ(m.GetValeur(1).Count(), 3);
  EXPECT_TRUE(m.GetValeur(1).Contient(0xFFFFFFFFu));
  EXPECT_EQ(copie.GetValeur(1).Count(), 2);
  EXPECT_FALSE(copie.GetValeur(1).Contient(3));
  EXPECT_EQ(m.GetValeur(2).Count(), 0);
}

}  // namespace
}  // namespace ql
