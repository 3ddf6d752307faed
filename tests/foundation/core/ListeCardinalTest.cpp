#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "foundation/core/ListeCardinal.h"

using namespace ql;

namespace ListeCardinalTests {
namespace {

using VC = std::vector<Cardinal>;

TypeListeCardinal L(std::initializer_list<Cardinal> v) {
  TypeListeCardinal l;
  l.AjouterValeurs(v);
  return l;
}

VC V(const TypeListeCardinal& l) {
  VC r;
  for (Cardinal c : l) r.push_back(c);
  return r;
}

}  // namespace

TEST(ListeCardinal, AjouterInsererDeplacer) {
  TypeListeCardinal l;
  EXPECT_EQ(l.Ajouter(7), 0);
  EXPECT_EQ(l.Ajouter(7), 1);
  EXPECT_EQ(l.Ajouter(3), 2);
  l.Inserer(0, 1);
  l.Inserer(-1, 2);   // before the last element
  l.Inserer(5, 9);    // at the count: appended
  EXPECT_EQ(V(l), (VC{1, 7, 7, 2, 3, 9}));
  EXPECT_THROW(l.Inserer(7, 0), ERangeError);
  EXPECT_THROW(l.Inserer(-7, 0), ERangeError);

  struct Cas {
    Integer De, Vers;
    VC Attendu;
  };
  const Cas cas[] = {{0, 3, {2, 3, 4, 1, 5}}, {3, 0, {4, 1, 2, 3, 5}}, {-1, 0, {5, 1, 2, 3, 4}},
                     {2, 2, {1, 2, 3, 4, 5}}, {0, -1, {2, 3, 4, 5, 1}}};
  for (const Cas& c : cas) {
    TypeListeCardinal m = L({1, 2, 3, 4, 5});
    m.Deplacer(c.De, c.Vers);
    EXPECT_EQ(V(m), c.Attendu) << c.De << " -> " << c.Vers;
  }
  TypeListeCardinal m = L({1, 2});
  EXPECT_THROW(m.Deplacer(0, 2), ERangeError);
}

TEST(ListeCardinal, SupprimerEtChercher) {
  TypeListeCardinal l = L({4, 8, 4, 6, 4});
  EXPECT_EQ(l.Chercher(4), 0);
  EXPECT_EQ(l.Chercher(4, 1), 2);
  EXPECT_EQ(l.Chercher(4, -1), 4);
  EXPECT_EQ(l.ChercherDepuisFin(4), 4);
  EXPECT_EQ(l.ChercherDepuisFin(4, 4), 2);
  EXPECT_EQ(l.ChercherDepuisFin(4, -1), 2);
  EXPECT_EQ(l.ChercherDepuisFin(8, 1), ~5);
  EXPECT_TRUE(l.Contient(6));
  EXPECT_FALSE(l.Contient(5));
  EXPECT_EQ(L({1, 2, 3}).Chercher(9), -4);

  EXPECT_EQ(l.Supprimer(4, true), 4);
  EXPECT_EQ(l.Supprimer(4), 0);
  EXPECT_EQ(V(l), (VC{8, 4, 6}));
  EXPECT_LT(l.Supprimer(5), 0);
  EXPECT_EQ(l.SupprimerIndice(-2), 4u);
  EXPECT_EQ(V(l), (VC{8, 6}));

  TypeListeCardinal m = L({1, 2, 1, 3, 1});
  EXPECT_EQ(m.SupprimerOccurrences(1), 3);
  EXPECT_EQ(V(m), (VC{2, 3}));
  EXPECT_EQ(m.SupprimerOccurrences(1), 0);

  TypeListeCardinal n = L({1, 2, 1, 3, 2});
  n.SupprimerValeurs({2, 1, 9}, true);
  EXPECT_EQ(V(n), (VC{1, 2, 3}));
}

TEST(ListeCardinal, AjouterAbsents) {
  TypeListeCardinal l = L({7, 2});
  l.AjouterAbsents({5, 2, 9, 5, 2, 0});
  EXPECT_EQ(V(l), (VC{7, 2, 0, 5, 5, 9}));
}

TEST(ListeCardinal, TrierParValeurOuParFonction) {
  TypeListeCardinal l = L({5, 0xFFFFFFFFu, 0, 3, 5, 1});
  l.Trier();
  EXPECT_EQ(V(l), (VC{0, 1, 3, 5, 5, 0xFFFFFFFFu}));

  // Descending by the distance to a reference passed as user data.
  Cardinal reference = 4;
  l.AffecterTableau({1, 4, 9, 6});
  l.Trier(
      [](Cardinal a, Cardinal b, void* d) -> Integer {
        const Cardinal r = *static_cast<Cardinal*>(d);
        const Cardinal da = a > r ? a - r : r - a, db = b > r ? b - r : r - b;
        return da > db ? -1 : (da < db ? 1 : 0);
      },
      &reference);
  EXPECT_EQ(V(l), (VC{9, 1, 6, 4}));

  std::mt19937 alea(12);
  VC valeurs(5000);
  for (Cardinal& v : valeurs) v = alea() % 300;
  TypeListeCardinal grande;
  grande.AjouterValeurs(valeurs);
  grande.Trier();
  std::sort(valeurs.begin(), valeurs.end());
  EXPECT_EQ(V(grande), valeurs);

  // A comparison that contradicts itself must not run off the array.
  grande.Trier([](Cardinal, Cardinal, void*) -> Integer { return -1; });
  EXPECT_EQ(grande.Count(), 5000);
}

TEST(ListeCardinal, TableauxPartagesEtAffectation) {
  TypeListeCardinal l = L({1, 2, 3});
  EXPECT_EQ(l.Capacite(), 8);
  const TCardinalDynArray t = l.EnTableauPartage();
  EXPECT_EQ(l.Capacite(), 3);
  EXPECT_EQ(t, (TCardinalDynArray{1, 2, 3}));
  l.SetItem(0, 42);
  EXPECT_EQ(t[0], 1u);  // the handed-out array does not follow the list
  EXPECT_EQ(l.GetItem(0), 42u);

  TCardinalDynArray source{5, 6};
  TypeListeCardinal m;
  m.AffecterTableauPartage(source);
  EXPECT_EQ(m.Count(), 2);
  m.Ajouter(7);
  m.SetItem(0, 0);
  EXPECT_EQ(source, (TCardinalDynArray{5, 6}));
  EXPECT_EQ(V(m), (VC{0, 6, 7}));

  TypeListeCardinal n;
  n.Affecter(m);
  m.Vider();
  EXPECT_EQ(V(n), (VC{0, 6, 7}));
  EXPECT_TRUE(n.EstEgal(L({0, 6, 7})));
  EXPECT_TRUE(n == L({0, 6, 7}));
  EXPECT_TRUE(n != L({0, 7, 6}));

  n.AffecterTableau({9});
  EXPECT_EQ(V(n), (VC{9}));
  EXPECT_EQ(n.Capacite(), 8);
  n.AjouterListe(n);
  EXPECT_EQ(V(n), (VC{9, 9}));
  EXPECT_EQ(n.EnTableau(), (TCardinalDynArray{9, 9}));
}

TEST(ListeCardinal, SetCapaciteEtPositions) {
  TypeListeCardinal l = L({1, 2, 3, 4});
  l.SetCapacite(2);
  EXPECT_EQ(V(l), (VC{1, 2}));
  EXPECT_EQ(l.Capacite(), 2);
  l.SetCapacite(10);
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l.Capacite(), 10);

  EXPECT_EQ(l.GetItem(-1), 2u);
  EXPECT_THROW(l.GetItem(2), ERangeError);
  EXPECT_THROW(l.SetItem(-3, 0), ERangeError);
  l.SetItem(-1, 20);
  EXPECT_EQ(V(l), (VC{1, 20}));
}

TEST(ListeCardinal, IterateursAvantEtArriere) {
  TypeListeCardinal l = L({1, 2, 3});
  VC inverse;
  for (Cardinal c : l.GetEnumeratorInverse()) {
    inverse.push_back(c);
    l.Ajouter(c);  // not seen
  }
  EXPECT_EQ(inverse, (VC{3, 2, 1}));

  auto it = L({4, 5}).GetEnumeratorInverse();
  VC parMoveNext;
  while (it.MoveNext()) parMoveNext.push_back(it.GetCurrent());
  EXPECT_EQ(parMoveNext, (VC{5, 4}));
  EXPECT_FALSE(TypeListeCardinal().GetEnumeratorInverse().MoveNext());
}

}  // namespace ListeCardinalTests
