#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/containers/Type_MatiereDuree.h"

using namespace ql;

namespace Type_MatiereDureeTests {
namespace {

TypeDuree Mn(Integer minutes) { return TypeDuree::CreerDepuisQuotient(minutes, 1440); }

std::vector<Cardinal> Tries(const TCardinalDynArray& a) {
  std::vector<Cardinal> v(a.begin(), a.end());
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

TEST(Type_MatiereDuree, SumsPerResourceAndSubject) {
  const auto liste = CreerPossede<TListeMatiereDureeParRessource>();
  liste->AjouterUneMatiereAUneRessource(1, 10, Mn(60));
  liste->AjouterUneMatiereAUneRessource(1, 10, Mn(30));
  liste->AjouterUneMatiereAUneRessource(1, 20, Mn(120));
  liste->AjouterUneMatiereAUneRessource(2, 10, Mn(60));

  EXPECT_EQ(liste->DureePourLaRessourceEtLaMatiere(1, 10).EnEntier(1440), 90);
  EXPECT_EQ(liste->DureePourLaRessourceEtLaMatiere(1, 20).EnEntier(1440), 120);
  EXPECT_EQ(liste->DureePourLaRessourceEtLaMatiere(2, 10).EnEntier(1440), 60);
  // Absent entries give the zero duration, not the empty one.
  EXPECT_FALSE(liste->DureePourLaRessourceEtLaMatiere(1, 99).EstNulle());
  EXPECT_EQ(liste->DureePourLaRessourceEtLaMatiere(1, 99).Valeur(), 0.0);
  EXPECT_EQ(liste->DureePourLaRessourceEtLaMatiere(3, 10).Valeur(), 0.0);
  EXPECT_EQ(liste->DureePourLaRessource(1).EnEntier(1440), 210);
  EXPECT_EQ(liste->DureePourLaRessource(3).Valeur(), 0.0);

  EXPECT_EQ(Tries(liste->NumerosRessource()), (std::vector<Cardinal>{1, 2}));
  EXPECT_EQ(Tries(liste->NumerosMatieresDeRessource(1)), (std::vector<Cardinal>{10, 20}));
  EXPECT_EQ(liste->NumerosMatieresDeRessource(3).Length(), 0);

  liste->Vider();
  EXPECT_EQ(liste->NumerosRessource().Length(), 0);
  EXPECT_EQ(liste->DureePourLaRessource(1).Valeur(), 0.0);
}

TEST(Type_MatiereDuree, SubjectOfGreatestTotal) {
  const auto liste = CreerPossede<TListeMatiereDureeParRessource>();
  liste->AjouterUneMatiereAUneRessource(1, 10, Mn(60));
  liste->AjouterUneMatiereAUneRessource(1, 20, Mn(45));
  liste->AjouterUneMatiereAUneRessource(1, 20, Mn(30));
  liste->AjouterUneMatiereAUneRessource(1, 30, Mn(-200));
  EXPECT_EQ(liste->MatiereMaxDureeDeRessource(1), 20u);
  EXPECT_EQ(liste->MatiereMaxDureeDeRessource(7), 0u);

  // No total above zero: no subject.
  liste->AjouterUneMatiereAUneRessource(2, 10, DureeZero);
  liste->AjouterUneMatiereAUneRessource(2, 11, Mn(-5));
  EXPECT_EQ(liste->MatiereMaxDureeDeRessource(2), 0u);
}

}  // namespace Type_MatiereDureeTests
