#include "foundation/containers/TypesParcours.h"

#include <gtest/gtest.h>

using namespace ql;

TEST(TypesParcours, StorageGrowsByTenUpToThirtyPlacesThenByAHundred) {
  TypeListeNumerosEtDomaines liste;
  std::vector<Integer> capacites;
  for (Cardinal n = 1; n <= 31; ++n) {
    TypeDomaine domaine;
    domaine.FSemaines.Include(static_cast<Byte>(n));
    liste.Ajouter(n, domaine, static_cast<Integer>(n) * 2);
    if (capacites.empty() || capacites.back() != liste.Capacite())
      capacites.push_back(liste.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<Integer>{10, 20, 30, 130}));
  EXPECT_EQ(liste.FNbItems, 31);

  const TypeNumerosEtDomaines tableau = liste.EnTableau();
  ASSERT_EQ(tableau.size(), 31u);
  EXPECT_EQ(liste.Capacite(), 31) << "trimmed";
  EXPECT_EQ(tableau[30].Numero, 31u);
  EXPECT_EQ(tableau[30].NbOccurrences, 62);
  EXPECT_TRUE(tableau[30].Domaine.FSemaines.Contains(31));
  EXPECT_FALSE(tableau[30].Domaine.FSemaines.Contains(30));

  liste.Vider();
  EXPECT_EQ(liste.FNbItems, 0);
  EXPECT_EQ(liste.Capacite(), 0);
  EXPECT_TRUE(liste.EnTableau().empty());
}
