#include "foundation/containers/MappingCardinalCardinal.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace ql {
namespace MappingCardinalCardinalTests {
namespace {

using MappingCardinalCardinal::_TEMPLATE_MAPPING;

std::vector<Cardinal> Cles(const _TEMPLATE_MAPPING& m, bool parValeur = false,
                           bool reverse = false) {
  std::vector<Cardinal> r;
  for (Cardinal k : m.Cles(parValeur, reverse)) r.push_back(k);
  return r;
}

std::vector<Cardinal> Valeurs(const _TEMPLATE_MAPPING& m, bool parValeur = false,
                              bool reverse = false) {
  std::vector<Cardinal> r;
  auto it = m.Valeurs(parValeur, reverse);
  while (it.MoveNext()) r.push_back(it.GetCurrent());
  return r;
}

using V = std::vector<Cardinal>;

TEST(MappingCardinalCardinalTest, AssocierLireEtParcourirDansLesDeuxSens) {
  _TEMPLATE_MAPPING m;
  EXPECT_EQ(Cles(m), V{});
  EXPECT_EQ(Cles(m, false, true), V{});
  m.Associer(3, 30);
  m.Associer(1, 10);
  m.Associer(2, 20);
  m.Associer(1, 11);
  EXPECT_EQ(m.NbAssocsIndexees(), 3);
  EXPECT_EQ(m.GetValeur(1), 11u);
  EXPECT_EQ(m.GetValeur(7), 0u);
  EXPECT_TRUE(m.Contient(2));
  EXPECT_FALSE(m.Contient(0));
  EXPECT_EQ(Cles(m), (V{1, 2, 3}));
  EXPECT_EQ(Cles(m, false, true), (V{3, 2, 1}));
  EXPECT_EQ(Valeurs(m), (V{11, 20, 30}));
  EXPECT_EQ(Valeurs(m, false, true), (V{30, 20, 11}));
  // Without a value index the value order walks the keys.
  EXPECT_EQ(Cles(m, true), (V{1, 2, 3}));
  m.Initialiser(false);
  EXPECT_EQ(m.NbAssocsIndexees(), 0);
  EXPECT_FALSE(m.Contient(1));
  EXPECT_EQ(Cles(m), V{});
}

TEST(MappingCardinalCardinalTest, OrdreNonSigne) {
  _TEMPLATE_MAPPING m;
  m.Initialiser(true);
  m.Associer(0xFFFFFFFFu, 1);
  m.Associer(1, 0x80000000u);
  m.Associer(0x80000000u, 2);
  EXPECT_EQ(Cles(m), (V{1, 0x80000000u, 0xFFFFFFFFu}));
  EXPECT_EQ(Valeurs(m, true), (V{1, 2, 0x80000000u}));
}

TEST(MappingCardinalCardinalTest, IndexParValeur) {
  _TEMPLATE_MAPPING m;
  m.Initialiser(true);
  m.Associer(1, 30);
  m.Associer(2, 10);
  m.Associer(3, 20);
  m.Associer(4, 10);
  EXPECT_EQ(Cles(m, true), (V{2, 4, 3, 1}));
  EXPECT_EQ(Valeurs(m, true), (V{10, 10, 20, 30}));
  EXPECT_EQ(Cles(m, true, true), (V{1, 3, 4, 2}));
  Cardinal cle = 0;
  EXPECT_TRUE(m.CleDeValeur(10, cle));
  EXPECT_EQ(cle, 2u);
  EXPECT_FALSE(m.CleDeValeur(15, cle));
  m.Associer(2, 40);  // the pair moves to its new place in the value index
  EXPECT_EQ(Cles(m, true), (V{4, 3, 1, 2}));
  EXPECT_TRUE(m.CleDeValeur(10, cle));
  EXPECT_EQ(cle, 4u);
  EXPECT_EQ(Cles(m), (V{1, 2, 3, 4}));
}

TEST(MappingCardinalCardinalTest, CleDeValeurSansIndexDonneLaPlusPetiteCle) {
  _TEMPLATE_MAPPING m;
  m.Associer(5, 7);
  m.Associer(2, 7);
  m.Associer(1, 3);
  Cardinal cle = 0;
  EXPECT_TRUE(m.CleDeValeur(7, cle));
  EXPECT_EQ(cle, 2u);
  EXPECT_FALSE(m.CleDeValeur(4, cle));
}

TEST(MappingCardinalCardinalTest, UneCopieNeVoitPasLesChangements) {
  _TEMPLATE_MAPPING a;
  a.Initialiser(true);
  a.Associer(1, 10);
  a.Associer(2, 20);
  _TEMPLATE_MAPPING b = a;
  _TEMPLATE_MAPPING c;
  c.Assigner(a);
  a.Associer(3, 5);
  a.Associer(1, 99);
  b.Associer(2, 0);
  EXPECT_EQ(Valeurs(a, true), (V{5, 20, 99}));
  EXPECT_EQ(Valeurs(b, true), (V{0, 10}));
  EXPECT_EQ(Valeurs(c, true), (V{10, 20}));
  EXPECT_EQ(Cles(c), (V{1, 2}));
  a.Initialiser(false);
  EXPECT_EQ(Cles(c), (V{1, 2}));
  EXPECT_EQ(b.GetValeur(1), 10u);
}

TEST(MappingCardinalCardinalTest, UnIterateurGardeLesAssociationsDeSaCreation) {
  _TEMPLATE_MAPPING m;
  m.Initialiser(true);
  m.Associer(2, 20);
  m.Associer(4, 40);
  auto cles = m.Cles();
  auto valeurs = m.Valeurs(true);
  m.Associer(3, 30);
  m.Associer(2, 50);
  std::vector<Cardinal> vues;
  for (Cardinal k : cles) vues.push_back(k);
  EXPECT_EQ(vues, (V{2, 4}));
  vues.clear();
  for (Cardinal v : valeurs) vues.push_back(v);
  EXPECT_EQ(vues, (V{20, 40}));
  // Changing the mapping inside the loop does not disturb it either.
  vues.clear();
  for (Cardinal k : m.Cles()) {
    vues.push_back(k);
    m.Associer(k + 100, k);
  }
  EXPECT_EQ(vues, (V{2, 3, 4}));
  EXPECT_EQ(m.NbAssocsIndexees(), 6);
}

TEST(MappingCardinalCardinalTest, ConformeAUnModele) {
  for (const bool inverse : {false, true}) {
    _TEMPLATE_MAPPING m;
    m.Initialiser(inverse);
    std::map<Cardinal, Cardinal> modele;
    std::mt19937 alea(inverse ? 7 : 3);
    for (int i = 0; i < 5000; ++i) {
      const Cardinal cle = alea() % 1500;
      const Cardinal valeur = alea() % 50 + (i % 2 ? 0x80000000u : 0);
      m.Associer(cle, valeur);
      modele[cle] = valeur;
    }
    ASSERT_EQ(m.NbAssocsIndexees(), Integer(modele.size()));
    std::vector<Cardinal> cles, valeurs;
    std::set<std::pair<Cardinal, Cardinal>> parValeur;
    for (auto& [k, v] : modele) {
      cles.push_back(k);
      valeurs.push_back(v);
      parValeur.insert({v, k});
      ASSERT_EQ(m.GetValeur(k), v);
    }
    EXPECT_EQ(Cles(m), cles);
    EXPECT_EQ(Valeurs(m), valeurs);
    if (inverse) {
      std::vector<Cardinal> clesParValeur, valeursTriees;
      for (auto& [v, k] : parValeur) {
        clesParValeur.push_back(k);
        valeursTriees.push_back(v);
      }
      EXPECT_EQ(Cles(m, true), clesParValeur);
      EXPECT_EQ(Valeurs(m, true), valeursTriees);
      for (auto& [v, k] : parValeur) {
        Cardinal trouvee = 0;
        ASSERT_TRUE(m.CleDeValeur(v, trouvee));
        EXPECT_EQ(trouvee, parValeur.lower_bound({v, 0})->second);
      }
    }
  }
}

}  // namespace
}  // namespace MappingCardinalCardinalTests
}  // namespace ql
