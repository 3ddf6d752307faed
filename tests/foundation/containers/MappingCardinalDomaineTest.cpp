#include "foundation/containers/MappingCardinalDomaine.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace {

TEST(MappingCardinalDomaineTest, AssignerDonneUneCopieIndependante) {
  TypeDomaine d;
  d.InclureIntervalle(1, 3);
  MappingCardinalDomaine::_TEMPLATE_MAPPING m;
  m.Initialiser(false);
  m.Associer(8, d);
  m.Associer(2, TypeDomaine::Plein());
  MappingCardinalDomaine::_TEMPLATE_MAPPING copie;
  copie.Assigner(m);
  m.Associer(8, TypeDomaine::Vide());
  EXPECT_EQ(copie.GetValeur(8), d);
  EXPECT_TRUE(m.GetValeur(8).EstVide());
  EXPECT_TRUE(copie.GetValeur(5).EstVide());
  std::vector<Cardinal> cles;
  for (Cardinal k : copie.Cles()) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<Cardinal>{2, 8}));
}

}  // namespace
}  // namespace ql
