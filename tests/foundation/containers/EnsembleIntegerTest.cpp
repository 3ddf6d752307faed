#include "foundation/containers/EnsembleInteger.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace EnsembleIntegerTests {
namespace {

std::vector<Integer> Items(const TypeEnsembleInteger& e) {
  std::vector<Integer> r;
  for (Integer v : e) r.push_back(v);
  return r;
}

TEST(EnsembleIntegerTest, AjouterGardeLOrdreSigneSansDoublon) {
  TypeEnsembleInteger e;
  EXPECT_TRUE(e.Ajouter(5));
  EXPECT_TRUE(e.Ajouter(3));
  EXPECT_FALSE(e.Ajouter(5));
  EXPECT_TRUE(e.Ajouter(-7));
  EXPECT_TRUE(e.Ajouter(4));
  EXPECT_EQ(Items(e), (std::vector<Integer>{-7, 3, 4, 5}));
  EXPECT_EQ(e.Element(-1), 5);
  EXPECT_EQ(e.Element(0), -7);
  EXPECT_TRUE(e.Contient(-7));
  EXPECT_FALSE(e.Contient(0));
  EXPECT_FALSE(TypeEnsembleInteger().Contient(0));
}

TEST(EnsembleIntegerTest, ChercherDonneLePointDInsertion) {
  TypeEnsembleInteger e;
  e.AjouterValeurs({10, 20, 30});
  struct Cas {
    Integer valeur;
    bool trouve;
    Integer position;
  };
  for (const Cas& c : {Cas{5, false, 0}, Cas{10, true, 0}, Cas{15, false, 1}, Cas{30, true, 2},
                       Cas{40, false, 3}}) {
    Integer position = -99;
    EXPECT_EQ(e.Chercher(c.valeur, position), c.trouve) << c.valeur;
    EXPECT_EQ(position, c.position) << c.valeur;
  }
}

TEST(EnsembleIntegerTest, PositionsHorsEnsembleLevent) {
  TypeEnsembleInteger e;
  e.AjouterValeurs({3, 5});
  for (Integer position : {2, -3, 100}) {
    try {
      e.Element(position);
      ADD_FAILURE() << position;
    } catch (const ERangeError& err) {
      EXPECT_EQ(err.Message(), u"Erreur de vérification d'étendue");
    }
  }
  EXPECT_THROW(e.Extraire(2), ERangeError);
  EXPECT_THROW(TypeEnsembleInteger().Element(0), ERangeError);
}

TEST(EnsembleIntegerTest, RetirerEtExtraire) {
  TypeEnsembleInteger e;
  e.AjouterValeurs({1, 2, 3, 4});
  EXPECT_TRUE(e.Retirer(2));
  EXPECT_FALSE(e.Retirer(2));
  EXPECT_EQ(e.Extraire(-1), 4);
  EXPECT_EQ(e.Extraire(0), 1);
  EXPECT_EQ(Items(e), (std::vector<Integer>{3}));
}

TEST(EnsembleIntegerTest, FusionnerCompteLesAjouts) {
  TypeEnsembleInteger a, b;
  a.AjouterValeurs({1, 3});
  b.AjouterValeurs({2, 3});
  EXPECT_EQ(a.Fusionner(b), 1);
  EXPECT_EQ(Items(a), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(a.Capacite(), 4);  // a new storage of the summed size
  EXPECT_EQ(Items(b), (std::vector<Integer>{2, 3}));
  EXPECT_EQ(a.Fusionner(a), 0);
  EXPECT_EQ(Items(a), (std::vector<Integer>{1, 2, 3}));
  TypeEnsembleInteger vide;
  EXPECT_EQ(vide.Fusionner(b), 2);
  EXPECT_EQ(Items(vide), (std::vector<Integer>{2, 3}));
}

TEST(EnsembleIntegerTest, CroissanceEtAssigner) {
  TypeEnsembleInteger e;
  e.Ajouter(1);
  EXPECT_EQ(e.Capacite(), 8);
  for (Integer i = 2; i <= 9; ++i) e.Ajouter(i);
  EXPECT_EQ(e.Capacite(), 12);
  e.Assigner({9, -1, 9, 4});
  EXPECT_EQ(Items(e), (std::vector<Integer>{-1, 4, 9}));
  EXPECT_EQ(e.Capacite(), 4);
  const TDynArray<Integer> t = e.EnTableau();
  EXPECT_EQ(t.Length(), 3);
  e.Vider();
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Capacite(), 4);
  e.Liberer();
  EXPECT_EQ(e.Capacite(), 0);
  EXPECT_EQ(t.Length(), 3);
}

TEST(EnsembleIntegerTest, CopieIndependante) {
  TypeEnsembleInteger a;
  a.AjouterValeurs({1, 2});
  TypeEnsembleInteger b = a;
  auto it = a.GetEnumerator();
  a.Ajouter(0);
  a.Retirer(2);
  EXPECT_EQ(Items(b), (std::vector<Integer>{1, 2}));
  std::vector<Integer> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (std::vector<Integer>{1, 2}));
  EXPECT_EQ(Items(a), (std::vector<Integer>{0, 1}));
}

}  // namespace
}  // namespace EnsembleIntegerTests
}  // namespace ql
