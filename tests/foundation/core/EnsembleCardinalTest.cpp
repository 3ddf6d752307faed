#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/core/EnsembleCardinal.h"

using namespace ql;

namespace EnsembleCardinalTests {
namespace {

TypeEnsembleCardinal E(std::initializer_list<Cardinal> v) {
  TypeEnsembleCardinal e;
  e.AjouterValeurs(v);
  return e;
}

std::vector<Cardinal> V(const TypeEnsembleCardinal& e) {
  std::vector<Cardinal> r;
  for (Cardinal c : e) r.push_back(c);
  return r;
}

using VC = std::vector<Cardinal>;

}  // namespace

TEST(EnsembleCardinal, AjouterTrieSansDoublon) {
  TypeEnsembleCardinal e;
  EXPECT_TRUE(e.Ajouter(5));
  EXPECT_TRUE(e.Ajouter(3));
  EXPECT_TRUE(e.Ajouter(9));
  EXPECT_FALSE(e.Ajouter(3));
  EXPECT_EQ(V(e), (VC{3, 5, 9}));
  // Unsigned order: the largest cardinal sorts last.
  e.AjouterValeurs({0xFFFFFFFFu, 0, 0x80000000u});
  EXPECT_EQ(V(e), (VC{0, 3, 5, 9, 0x80000000u, 0xFFFFFFFFu}));
}

TEST(EnsembleCardinal, ChercherRepondLePointDInsertion) {
  const TypeEnsembleCardinal e = E({3, 5, 9});
  struct Cas {
    Cardinal Valeur;
    bool Trouve;
    Integer Position;
  };
  for (const Cas& c : {Cas{4, false, 1}, Cas{3, true, 0}, Cas{9, true, 2}, Cas{1, false, 0},
                       Cas{10, false, 3}, Cas{5, true, 1}}) {
    Integer p = -7;
    EXPECT_EQ(e.Chercher(c.Valeur, p), c.Trouve) << c.Valeur;
    EXPECT_EQ(p, c.Position) << c.Valeur;
  }
  Integer p = -7;
  EXPECT_FALSE(TypeEnsembleCardinal().Chercher(4, p));
  EXPECT_EQ(p, 0);
  EXPECT_FALSE(TypeEnsembleCardinal().Contient(0));
  EXPECT_TRUE(e.Contient(9));
}

TEST(EnsembleCardinal, UneCopieModifieeLaisseLOriginal) {
  const std::vector<std::function<void(TypeEnsembleCardinal&)>> changements = {
      [](TypeEnsembleCardinal& e) { e.Ajouter(4); },
      [](TypeEnsembleCardinal& e) { e.Ajouter(100); },
      [](TypeEnsembleCardinal& e) { e.Supprimer(5); },
      [](TypeEnsembleCardinal& e) { e.SupprimerIndice(0); },
      [](TypeEnsembleCardinal& e) { e.Unir(E({2, 4})); },
      [](TypeEnsembleCardinal& e) { e.Soustraire(E({3})); },
      [](TypeEnsembleCardinal& e) { e.Intersecter(E({5})); },
      [](TypeEnsembleCardinal& e) { e.AffecterTableau({7}); },
      [](TypeEnsembleCardinal& e) { e.Vider(); },
      [](TypeEnsembleCardinal& e) { e.Liberer(); },
  };
  for (std::size_t i = 0; i < changements.size(); ++i) {
    const TypeEnsembleCardinal a = E({3, 5, 9});
    TypeEnsembleCardinal b = a;
    changements[i](b);
    EXPECT_EQ(V(a), (VC{3, 5, 9})) << "changement " << i;
    EXPECT_NE(a, b) << "changement " << i;
  }
}

TEST(EnsembleCardinal, OperationsEnsemblistes) {
  TypeEnsembleCardinal e = E({1, 4});
  EXPECT_EQ(e.Unir(E({2, 4, 7})), 2);
  EXPECT_EQ(V(e), (VC{1, 2, 4, 7}));
  EXPECT_EQ(e.Soustraire(E({4})), 1);
  EXPECT_EQ(V(e), (VC{1, 2, 7}));
  EXPECT_EQ(e.Soustraire(E({3, 8})), 0);
  EXPECT_EQ(e.Unir(TypeEnsembleCardinal()), 0);

  EXPECT_EQ(e.UnirTableau({9, 0, 9, 2}), 2);
  EXPECT_EQ(V(e), (VC{0, 1, 2, 7, 9}));
  EXPECT_EQ(e.SoustraireTableau({9, 1, 1, 50}), 2);
  EXPECT_EQ(V(e), (VC{0, 2, 7}));

  e.IntersecterTableau({7, 2, 3});
  EXPECT_EQ(V(e), (VC{2, 7}));
  e.Intersecter(TypeEnsembleCardinal());
  EXPECT_EQ(e.Count(), 0);

  // With itself.
  TypeEnsembleCardinal s = E({1, 2, 3});
  EXPECT_EQ(s.Unir(s), 0);
  s.Intersecter(s);
  EXPECT_EQ(V(s), (VC{1, 2, 3}));
  EXPECT_EQ(s.Soustraire(s), 3);
  EXPECT_EQ(s.Count(), 0);
}

TEST(EnsembleCardinal, InclusionEtEgalite) {
  const TypeEnsembleCardinal a = E({2, 5});
  EXPECT_TRUE(a.EstInclusDans(E({1, 2, 5, 8})));
  EXPECT_FALSE(a.EstInclusDans(E({1, 2, 6, 8})));
  EXPECT_FALSE(a.EstInclusDans(E({5})));
  EXPECT_TRUE(TypeEnsembleCardinal().EstInclusDans(a));
  EXPECT_TRUE(a.ContientUnDe(E({0, 5})));
  EXPECT_FALSE(a.ContientUnDe(E({0, 3, 6})));
  EXPECT_FALSE(a.ContientUnDe(TypeEnsembleCardinal()));
  EXPECT_TRUE(a.EgalTableau({2, 5}));
  EXPECT_FALSE(a.EgalTableau({5, 2}));
  EXPECT_FALSE(a.EgalTableau({2}));
  EXPECT_TRUE(a == E({5, 2}));
  EXPECT_TRUE(a != E({2, 6}));
}

TEST(EnsembleCardinal, Comparer) {
  struct Cas {
    TypeEnsembleCardinal A, B;
    Integer Attendu;
  };
  const Cas cas[] = {{E({1, 2}), E({1, 2, 3}), -1}, {E({1, 5}), E({1, 3}), 1},
                     {E({1, 3}), E({1, 5}), -1},    {E({1, 3}), E({1, 3}), 0},
                     {E({}), E({4, 5, 6}), -3},     {E({0xFFFFFFFFu}), E({1}), 1}};
  for (const Cas& c : cas) EXPECT_EQ(c.A.Comparer(c.B), c.Attendu);
}

TEST(EnsembleCardinal, CroissanceDuStockage) {
  TypeEnsembleCardinal e;
  EXPECT_EQ(e.Capacite(), 0);
  const Integer attendues[] = {8, 8, 8, 8, 8, 8, 8, 8, 12, 12, 12, 12, 18};
  for (Cardinal i = 0; i < 13; ++i) {
    e.Ajouter(i);
    EXPECT_EQ(e.Capacite(), attendues[i]) << "élément " << i + 1;
  }
  e.Vider();
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Capacite(), 18);
  e.Liberer();
  EXPECT_EQ(e.Capacite(), 0);

  e.AffecterTableau({5, 1, 5, 3});
  EXPECT_EQ(V(e), (VC{1, 3, 5}));
  EXPECT_EQ(e.Capacite(), 5);
}

TEST(EnsembleCardinal, PositionsEtErreurDEtendue) {
  TypeEnsembleCardinal e = E({3, 5, 9});
  EXPECT_EQ(e.GetItem(-1), 9u);
  EXPECT_EQ(e.GetItem(-3), 3u);
  EXPECT_EQ(e.GetItem(1), 5u);
  for (Integer p : {3, -4, 100}) {
    try {
      e.GetItem(p);
      ADD_FAILURE() << p;
    } catch (const ERangeError& x) {
      EXPECT_EQ(x.Message(), u"Erreur de vérification d'étendue");
    }
  }
  EXPECT_EQ(e.SupprimerIndice(-1), 9u);
  EXPECT_THROW(e.SupprimerIndice(2), ERangeError);
  EXPECT_TRUE(e.Supprimer(3));
  EXPECT_FALSE(e.Supprimer(3));
  EXPECT_EQ(V(e), (VC{5}));
}

TEST(EnsembleCardinal, EnTableauEtIterationSurUneCopie) {
  TypeEnsembleCardinal e;
  for (Cardinal i = 1; i <= 8; ++i) e.Ajouter(i * 10);
  // Full storage is handed out shared, and stays unchanged when the set changes.
  const TCardinalDynArray t1 = e.EnTableau();
  EXPECT_TRUE(t1.PartageAvec(e.EnTableau()));
  e.Supprimer(10);
  EXPECT_EQ(t1.Length(), 8);
  EXPECT_EQ(t1[0], 10u);
  EXPECT_EQ(e.EnTableau(), (TCardinalDynArray{20, 30, 40, 50, 60, 70, 80}));

  std::vector<Cardinal> vus;
  for (Cardinal c : e) {
    vus.push_back(c);
    e.Ajouter(c + 1);  // not seen by the loop
  }
  EXPECT_EQ(vus, (VC{20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(e.Count(), 14);

  auto it = E({1, 2}).GetEnumerator();
  std::vector<Cardinal> parMoveNext;
  while (it.MoveNext()) parMoveNext.push_back(it.GetCurrent());
  EXPECT_EQ(parMoveNext, (VC{1, 2}));
}

TEST(EnsembleCardinal, AffecterTableauEgaleLesAjoutsSuccessifs) {
  std::vector<Cardinal> valeurs;
  Cardinal x = 12345;
  for (int i = 0; i < 3000; ++i) valeurs.push_back((x = x * 1103515245u + 12345u) % 2000u);
  TypeEnsembleCardinal un_par_un;
  for (Cardinal v : valeurs) un_par_un.Ajouter(v);
  TypeEnsembleCardinal e = E({7});
  e.AffecterTableau(valeurs);
  EXPECT_EQ(e, un_par_un);
  EXPECT_EQ(e.Capacite(), 3001);
  EXPECT_EQ(e.UnirTableau(valeurs), 0);
}

}  // namespace EnsembleCardinalTests
