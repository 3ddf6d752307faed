#include "foundation/containers/MappingIntegerEnsembleInteger.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace MappingIntegerEnsembleIntegerTests {
namespace {

using MappingIntegerEnsembleInteger::_TEMPLATE_MAPPING;

std::vector<Integer> Items(const TypeEnsembleInteger& e) {
  std::vector<Integer> r;
  for (Integer v : e) r.push_back(v);
  return r;
}

TEST(MappingIntegerEnsembleIntegerTest, AjouterAEnsembleCreeLEnsembleAuBesoin) {
  _TEMPLATE_MAPPING m;
  m.Initialiser(false);
  m.AjouterAEnsemble(4, 7);
  m.AjouterAEnsemble(-2, 1);
  m.AjouterAEnsemble(4, -3);
  m.AjouterAEnsemble(4, 7);
  EXPECT_EQ(Items(m.GetValeur(4)), (std::vector<Integer>{-3, 7}));
  EXPECT_EQ(Items(m.GetValeur(-2)), (std::vector<Integer>{1}));
  EXPECT_EQ(m.GetValeur(0).Count(), 0);
  std::vector<Integer> cles;
  for (Integer k : m.Cles()) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<Integer>{-2, 4}));
}

TEST(MappingIntegerEnsembleIntegerTest, LesEnsemblesDUneCopieRestentLesSiens) {
  _TEMPLATE_MAPPING m;
  m.AjouterAEnsemble(1, 10);
  const _TEMPLATE_MAPPING copie = m;
  const TypeEnsembleInteger lu = m.GetValeur(1);
  m.AjouterAEnsemble(1, 20);
  m.AjouterAEnsemble(2, 5);
  EXPECT_EQ(Items(copie.GetValeur(1)), (std::vector<Integer>{10}));
  EXPECT_FALSE(copie.Contient(2));
  EXPECT_EQ(Items(lu), (std::vector<Integer>{10}));
  EXPECT_EQ(Items(m.GetValeur(1)), (std::vector<Integer>{10, 20}));
  TypeEnsembleInteger remplace;
  remplace.Ajouter(3);
  m.Associer(1, remplace);
  EXPECT_EQ(Items(m.GetValeur(1)), (std::vector<Integer>{3}));
  m.Initialiser(false);
  EXPECT_EQ(Items(copie.GetValeur(1)), (std::vector<Integer>{10}));
}

}  // namespace
}  // namespace MappingIntegerEnsembleIntegerTests
}  // namespace ql
