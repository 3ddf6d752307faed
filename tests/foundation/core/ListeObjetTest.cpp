#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/ListeObjet.h"

using namespace ql;

TEST(ListeObjet, AjouterEtSupprimerSansLiberer) {
  TObject a, b, c;
  TypeListeObjet l;
  EXPECT_EQ(l.Ajouter(&a), 0);
  l.AjouterValeurs({&b, &a, &c, &a});
  EXPECT_EQ(l.Count(), 5);

  const TypeListeObjet copie = l;
  EXPECT_EQ(l.SupprimerOccurrences(&a), 3);
  EXPECT_EQ(l.SupprimerOccurrences(&a), 0);
  EXPECT_EQ(l.EnTableau(), (TObjectDynArray{&b, &c}));
  EXPECT_EQ(copie.Count(), 5);

  std::vector<TObject*> vus;
  for (TObject* o : copie) vus.push_back(o);
  EXPECT_EQ(vus, (std::vector<TObject*>{&a, &b, &a, &c, &a}));

  l.Vider();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 8);
  l.Liberer();
  EXPECT_EQ(l.Capacite(), 0);
}
