// The school base makes every query object built so far once, in the order of its places, each
// kept in its typed member.
#include <gtest/gtest.h>

#include <set>

#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace FabriquesRequetesTest {

TEST(FabriquesRequetes, UneFoisDansLOrdreDesPlaces) {
  Possede<TBaseXiVer> base = BaseRequetesEssai::CreerBase();
  std::vector<String> ordre;
  for (const auto* liste : {&TBaseXiVer::EmplacementsRequetes(), &TBaseXiVer::EmplacementsRequetesVisu(),
                            &TBaseXiVer::EmplacementsRequetesVisuVer()})
    for (const TypeEmplacementRequetes& e : *liste) ordre.push_back(e.Classe);
  std::vector<String> faites;
  for (Integer i = 0; i < base->NombreRequetes(); ++i) faites.push_back(base->GetRequetesParIndice(i)->ClassName());
  EXPECT_GE(faites.size(), 30u);
  EXPECT_EQ(std::set<String>(faites.begin(), faites.end()).size(), faites.size());
  // A subsequence of the places' order.
  std::size_t k = 0;
  for (const String& classe : faites) {
    while (k < ordre.size() && ordre[k] != classe) ++k;
    EXPECT_LT(k, ordre.size()) << StringToUtf8(classe);
  }
  EXPECT_NE(base->RequetesPlaces, nullptr);
  EXPECT_NE(base->RequetesCalculMoyenne, nullptr);
  EXPECT_NE(base->RequetesVisuCoordonnees, nullptr);
  EXPECT_NE(base->RequetesServiceNotation, nullptr);
  EXPECT_NE(base->RequetesDevoir, nullptr);
  EXPECT_NE(base->RequetesCoefficient, nullptr);
}

}  // namespace FabriquesRequetesTest
}  // namespace ql
