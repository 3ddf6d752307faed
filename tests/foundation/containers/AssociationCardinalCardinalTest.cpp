#include "foundation/containers/AssociationCardinalCardinal.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "foundation/core/TypesUtiles.h"

namespace ql {
namespace AssociationCardinalCardinalTests {
namespace {

template <typename T, typename... A>
Possede<T> Creer(A... args) {
  return CreerPossede<T>(args...);
}

std::vector<Cardinal> Cles(TAssociationCardinalCardinal_BASE& m) {
  std::vector<Cardinal> r;
  Cardinal k;
  for (bool ok = m.PremiereCle(k); ok; ok = m.CleSuivante(k)) r.push_back(k);
  return r;
}

std::vector<std::pair<Cardinal, Cardinal>> Couples(TAssociationCardinalCardinal_BASE& m) {
  std::vector<std::pair<Cardinal, Cardinal>> r;
  Cardinal k, v;
  for (bool ok = m.PremierCouple(k, v); ok; ok = m.CoupleSuivant(k, v)) r.emplace_back(k, v);
  return r;
}

std::vector<Cardinal> Valeurs(TAssociationCardinalCardinal_BASE& m) {
  std::vector<Cardinal> r;
  Cardinal v;
  for (bool ok = m.PremiereValeur(v); ok; ok = m.ValeurSuivante(v)) r.push_back(v);
  return r;
}

std::vector<Cardinal> ValeursDe(TAssociationCardinalCardinal_BASE& m, Cardinal cle) {
  std::vector<Cardinal> r;
  Cardinal v;
  for (bool ok = m.PremiereValeurDe(cle, v); ok; ok = m.ValeurSuivanteDe(cle, v)) r.push_back(v);
  return r;
}

using Paires = std::vector<std::pair<Cardinal, Cardinal>>;

TEST(AssociationCardinalCardinalTest, ClassesEtReglages) {
  auto m = Creer<TAssociationCardinalCardinal>(0u);
  EXPECT_EQ(m->ClassName(), u"TAssociationCardinalCardinal");
  EXPECT_TRUE(m->InheritsFrom(TAssociationCardinalCardinal_BASE::ClassInfo()));
  EXPECT_TRUE(m->InheritsFrom(TObjetInterfacable::ClassInfo()));
  EXPECT_TRUE(m->Unique());
  EXPECT_FALSE(m->LibererValeurs());
  EXPECT_FALSE(m->AvecLookupInverse());
  EXPECT_FALSE(m->LiberationAutomatique());
  auto multi = Creer<TMultiAssociationCardinalCardinal>(7u, true);
  EXPECT_EQ(multi->ClassName(), u"TMultiAssociationCardinalCardinal");
  EXPECT_FALSE(multi->Unique());
  EXPECT_TRUE(multi->AvecLookupInverse());
  EXPECT_EQ(multi->ValeurNulle(), 7u);
}

TEST(AssociationCardinalCardinalTest, AssocierLireEtRetirerParLaValeurNulle) {
  auto m = Creer<TAssociationCardinalCardinal>(0u);
  m->Associer(5, 0);  // absent key, null value: nothing
  EXPECT_EQ(m->NombreCles(), 0);
  m->Associer(5, 50);
  m->Associer(2, 20);
  m->Associer(9, 90);
  m->Associer(5, 55);
  EXPECT_EQ(m->GetValeur(5), 55u);
  EXPECT_EQ(m->GetValeur(4), 0u);
  EXPECT_TRUE(m->Contient(9));
  EXPECT_FALSE(m->Contient(4));
  EXPECT_EQ(m->NombreCles(), 3);
  EXPECT_EQ(m->CleA(0), 2u);
  EXPECT_EQ(m->CleA(2), 9u);
  m->Associer(2, 0);
  EXPECT_FALSE(m->Contient(2));
  m->Associer(1, 10);  // takes the freed slot
  EXPECT_EQ(Couples(*m), (Paires{{1, 10}, {5, 55}, {9, 90}}));
  try {
    m->CleA(3);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
  }
  EXPECT_THROW(m->CleA(-1), ERangeError);
}

TEST(AssociationCardinalCardinalTest, PlusieursValeursParCle) {
  auto m = Creer<TMultiAssociationCardinalCardinal>(0u);
  m->Associer(1, 5);
  m->SetCouple(1, 3, true);
  m->SetCouple(2, 3, true);
  m->SetCouple(2, 3, true);  // already present
  EXPECT_EQ(Cles(*m), (std::vector<Cardinal>{1, 2}));
  EXPECT_EQ(m->NombreCles(), 2);
  EXPECT_EQ(ValeursDe(*m, 1), (std::vector<Cardinal>{3, 5}));
  EXPECT_EQ(ValeursDe(*m, 4), std::vector<Cardinal>{});
  EXPECT_EQ(m->GetValeur(1), 3u);  // the key's first pair
  EXPECT_EQ(Couples(*m), (Paires{{1, 3}, {1, 5}, {2, 3}}));
  m->SetCouple(1, 5, false);
  m->SetCouple(1, 9, false);  // absent pair
  EXPECT_EQ(Couples(*m), (Paires{{1, 3}, {2, 3}}));
  m->SetCouple(1, 5, true);
  EXPECT_EQ(m->SupprimerCle(1), 2);
  EXPECT_EQ(m->SupprimerCle(1), 0);
  m->SetCouple(2, 4, true);
  m->SetCouple(2, 0, true);  // the null value removes every pair of the key
  EXPECT_EQ(m->NombreCles(), 0);
}

TEST(AssociationCardinalCardinalTest, AssocierSurUneCleMultipleChangeSaPremiereValeur) {
  auto m = Creer<TMultiAssociationCardinalCardinal>(0u, true);
  m->SetCouple(1, 3, true);
  m->SetCouple(1, 5, true);
  m->Associer(1, 8);  // 3 becomes 8 and moves after 5
  EXPECT_EQ(ValeursDe(*m, 1), (std::vector<Cardinal>{5, 8}));
  EXPECT_EQ(Valeurs(*m), (std::vector<Cardinal>{5, 8}));
  m->Associer(1, 8);  // 5 becomes 8: the pair is now held twice
  m->Associer(1, 0);
  m->Associer(1, 0);
  EXPECT_FALSE(m->Contient(1));
  EXPECT_EQ(Valeurs(*m), std::vector<Cardinal>{});
}

TEST(AssociationCardinalCardinalTest, SuppressionsDiffereesPendantUnParcours) {
  auto m = Creer<TMultiAssociationCardinalCardinal>(0u);
  for (Cardinal k = 1; k <= 4; ++k) {
    m->SetCouple(k, 10 * k, true);
    m->SetCouple(k, 10 * k + 1, true);
  }
  Cardinal k;
  std::vector<Cardinal> vues;
  for (bool ok = m->PremiereCle(k); ok; ok = m->CleSuivante(k)) {
    vues.push_back(k);
    if (k == 2) m->SupprimerPlusTard(k, 0);        // every pair of key 2
    if (k == 3) m->SupprimerPlusTard(k, 31);       // one pair
    if (k == 4) m->SupprimerPlusTard(k, 99);       // absent pair
  }
  EXPECT_EQ(vues, (std::vector<Cardinal>{1, 2, 3, 4}));
  EXPECT_EQ(m->NombreCles(), 4);
  EXPECT_EQ(m->AppliquerSuppressions(), 3);
  EXPECT_EQ(Couples(*m), (Paires{{1, 10}, {1, 11}, {3, 30}, {4, 40}, {4, 41}}));
  EXPECT_EQ(m->AppliquerSuppressions(), 0);  // the queue was emptied
}

TEST(AssociationCardinalCardinalTest, LookupInverseValeursDistinctesEtParcours) {
  auto m = Creer<TAssociationCardinalCardinal>(0u, true);
  m->Associer(1, 30);
  m->Associer(2, 10);
  m->Associer(3, 30);
  m->Associer(4, 20);
  EXPECT_EQ(Valeurs(*m), (std::vector<Cardinal>{10, 20, 30}));
  m->Associer(2, 40);
  EXPECT_EQ(Valeurs(*m), (std::vector<Cardinal>{20, 30, 40}));

  struct Collecteur {
    std::vector<std::pair<Cardinal, Cardinal>> vus;
    Cardinal arret = 0;
    bool Visiter(const Cardinal& cle, const Cardinal& valeur, void* argument) {
      EXPECT_EQ(argument, this);
      vus.emplace_back(cle, valeur);
      return cle == arret;
    }
  } c;
  using TRappel = TAssociationCardinalCardinal_BASE::TRappelCouple;
  EXPECT_FALSE(m->ParcourirParValeur(TRappel(&c, &Collecteur::Visiter), &c));
  EXPECT_EQ(c.vus, (Paires{{4, 20}, {1, 30}, {3, 30}, {2, 40}}));
  c.vus.clear();
  c.arret = 1;
  EXPECT_TRUE(m->ParcourirParValeur(TRappel(&c, &Collecteur::Visiter), &c));
  EXPECT_EQ(c.vus, (Paires{{4, 20}, {1, 30}}));
}

TEST(AssociationCardinalCardinalTest, SansLookupInverseLesValeursSuiventLesCles) {
  auto m = Creer<TAssociationCardinalCardinal>(0u);
  m->Associer(1, 30);
  m->Associer(2, 10);
  m->Associer(3, 30);
  EXPECT_EQ(Valeurs(*m), (std::vector<Cardinal>{30, 10, 30}));
}

TEST(AssociationCardinalCardinalTest, ReinitialiserCurseursArreteLesParcoursDeValeurs) {
  auto m = Creer<TMultiAssociationCardinalCardinal>(0u, true);
  m->SetCouple(1, 1, true);
  m->SetCouple(1, 2, true);
  Cardinal v;
  ASSERT_TRUE(m->PremiereValeur(v));
  ASSERT_TRUE(m->PremiereValeurDe(1, v));
  m->ReinitialiserCurseurs();
  EXPECT_FALSE(m->ValeurSuivante(v));
  EXPECT_FALSE(m->ValeurSuivanteDe(1, v));
  Cardinal k;
  EXPECT_FALSE(m->CleSuivante(k));  // never started
}

TEST(AssociationCardinalCardinalTest, AssignerCopieEtReconstruitLIndexDesValeurs) {
  auto source = Creer<TAssociationCardinalCardinal>(0u);
  source->Associer(3, 1);
  source->Associer(1, 3);
  source->Associer(2, 2);
  source->Associer(2, 0);  // leaves a hole
  auto copie = Creer<TAssociationCardinalCardinal>(0u, true);
  copie->Associer(8, 8);
  copie->Assigner(*source);
  EXPECT_EQ(Couples(*copie), (Paires{{1, 3}, {3, 1}}));
  EXPECT_EQ(Valeurs(*copie), (std::vector<Cardinal>{1, 3}));
  copie->Associer(5, 2);
  copie->Associer(3, 0);
  EXPECT_EQ(Couples(*copie), (Paires{{1, 3}, {5, 2}}));
  EXPECT_EQ(Couples(*source), (Paires{{1, 3}, {3, 1}}));
  copie->Vider();
  EXPECT_EQ(copie->NombreCles(), 0);
  copie->Associer(4, 4);
  EXPECT_EQ(Valeurs(*copie), (std::vector<Cardinal>{4}));
}

// Random changes checked against a model after each step: keys, pairs, values of a key and
// the distinct values in value order.
TEST(AssociationCardinalCardinalTest, ConformeAUnModele) {
  for (const bool unique : {true, false}) {
    for (const bool inverse : {true, false}) {
      Possede<TAssociationCardinalCardinal_BASE> m(
          unique ? static_cast<TAssociationCardinalCardinal_BASE*>(
                       Construire<TAssociationCardinalCardinal>(0u, inverse))
                 : Construire<TMultiAssociationCardinalCardinal>(0u, inverse));
      // A multiset: Associer onto a value the key already has holds the pair twice.
      std::multiset<std::pair<Cardinal, Cardinal>> modele;
      std::mt19937 alea(unique * 2 + inverse);
      for (int etape = 0; etape < 3000; ++etape) {
        const Cardinal cle = alea() % 40;
        const Cardinal valeur = alea() % 12;
        const int op = alea() % 10;
        auto premier = modele.lower_bound({cle, 0});
        const bool present = premier != modele.end() && premier->first == cle;
        if (op < 6 || unique) {
          m->Associer(cle, valeur);
          if (valeur == 0) {
            if (present) modele.erase(premier);
          } else if (!present) {
            modele.insert({cle, valeur});
          } else if (premier->second != valeur) {
            modele.erase(premier);
            modele.insert({cle, valeur});
          }
        } else if (op < 9) {
          m->SetCouple(cle, valeur, op == 7);
          auto couple = modele.find({cle, valeur});
          if (valeur == 0) {
            while (premier != modele.end() && premier->first == cle)
              premier = modele.erase(premier);
          } else if (op == 7) {
            if (couple == modele.end()) modele.insert({cle, valeur});
          } else if (couple != modele.end()) {
            modele.erase(couple);
          }
        } else {
          Integer n = 0;
          while (premier != modele.end() && premier->first == cle) {
            premier = modele.erase(premier);
            ++n;
          }
          ASSERT_EQ(m->SupprimerCle(cle), n);
        }
        Paires attendu(modele.begin(), modele.end());
        ASSERT_EQ(Couples(*m), attendu) << "etape " << etape;
      }
      std::set<Cardinal> cles, valeurs;
      for (auto& [k, v] : modele) {
        cles.insert(k);
        valeurs.insert(v);
      }
      EXPECT_EQ(Cles(*m), std::vector<Cardinal>(cles.begin(), cles.end()));
      EXPECT_EQ(m->NombreCles(), Integer(cles.size()));
      if (inverse) {
        EXPECT_EQ(Valeurs(*m), std::vector<Cardinal>(valeurs.begin(), valeurs.end()));
      }
      for (Cardinal k : cles) {
        std::vector<Cardinal> attendues;
        for (auto it = modele.lower_bound({k, 0}); it != modele.end() && it->first == k; ++it)
          attendues.push_back(it->second);
        EXPECT_EQ(ValeursDe(*m, k), attendues);
      }
    }
  }
}

}  // namespace
}  // namespace AssociationCardinalCardinalTests
}  // namespace ql
