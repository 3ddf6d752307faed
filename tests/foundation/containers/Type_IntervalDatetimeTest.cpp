#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/containers/Type_IntervalDatetime.h"

using namespace ql;

namespace Type_IntervalDatetimeTests {
namespace {

// Days of March 2024 as date-times.
TDateTime Mars(double jour) { return TDateTime(45351.0 + jour); }
TypeIntervalDatetime I(double debut, double fin) {
  return TypeIntervalDatetime::Creer(Mars(debut), Mars(fin));
}

std::vector<TypeIntervalDatetime> Contenu(const TypeListeIntervalDatetime& l) {
  const auto t = l.EnTableau();
  return std::vector<TypeIntervalDatetime>(t.begin(), t.end());
}

Integer ParFinDecroissante(const TypeIntervalDatetime& a, const TypeIntervalDatetime& b) {
  return a.DateFin > b.DateFin ? -1 : (a.DateFin < b.DateFin ? 1 : 0);
}
Integer Incoherente(const TypeIntervalDatetime&, const TypeIntervalDatetime&) { return -1; }

}  // namespace

TEST(Type_IntervalDatetime, OverlapSharesAtLeastAnInstant) {
  const TypeIntervalDatetime tableau[] = {I(1, 3), I(10, 12)};
  struct Cas {
    TypeIntervalDatetime Intervalle;
    bool Attendu;
  };
  const Cas cas[] = {{I(3, 4), true},  {I(0, 1), true},  {I(2, 2.5), true},
                     {I(0, 20), true}, {I(4, 9), false}, {I(12.5, 13), false}};
  for (const Cas& c : cas)
    EXPECT_EQ(TypeIntervalDatetime::ChevaucheUnIntervalle(tableau, c.Intervalle), c.Attendu)
        << c.Intervalle.DateDebut.Valeur;
  EXPECT_FALSE(TypeIntervalDatetime::ChevaucheUnIntervalle({}, I(1, 2)));
  EXPECT_EQ(TypeIntervalDatetime::Vide(), TypeIntervalDatetime::Creer(TDateTime(), TDateTime()));
}

TEST(Type_IntervalDatetime, ListPositionsGrowthAndCopyOnWrite) {
  TypeListeIntervalDatetime l;
  l.Ajouter(I(1, 2));
  EXPECT_EQ(l.Capacite(), 8);
  for (int i = 2; i <= 8; ++i) l.Ajouter(I(i, i + 1));
  EXPECT_EQ(l.Capacite(), 8);
  l.Ajouter(I(9, 10));
  EXPECT_EQ(l.Capacite(), 12);
  EXPECT_EQ(l.Count(), 9);
  EXPECT_EQ(l.Element(0), I(1, 2));
  EXPECT_EQ(l.Element(-1), I(9, 10));
  try {
    l.Element(9);
    FAIL() << "no exception";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
  }
  EXPECT_THROW(l.Element(-10), ERangeError);
  EXPECT_EQ(l.EnTableau().Length(), 9);

  TypeListeIntervalDatetime copie = l;
  copie.Ajouter(I(20, 21));
  EXPECT_EQ(l.Count(), 9);
  EXPECT_EQ(copie.Count(), 10);

  double total = 0;
  for (const TypeIntervalDatetime& i : l) total += i.DateFin.Valeur - i.DateDebut.Valeur;
  EXPECT_DOUBLE_EQ(total, 9.0);

  const TypeIntervalDatetime nouveaux[] = {I(5, 6), I(7, 8)};
  l.Assigner(nouveaux);
  EXPECT_EQ(Contenu(l), (std::vector<TypeIntervalDatetime>{I(5, 6), I(7, 8)}));
  l.AjouterTableau(nouveaux);
  EXPECT_EQ(l.Count(), 4);
  // Assigning a list its own items keeps them.
  l.Assigner(l.EnTableau());
  EXPECT_EQ(l.Count(), 4);
  l.Vider();
  EXPECT_EQ(l.Count(), 0);
}

TEST(Type_IntervalDatetime, Sorting) {
  TypeListeIntervalDatetime l;
  l.Assigner({I(5, 6), I(1, 9), I(3, 4), I(2, 20), I(4, 5)});
  l.Trier();
  EXPECT_EQ(Contenu(l),
            (std::vector<TypeIntervalDatetime>{I(1, 9), I(2, 20), I(3, 4), I(4, 5), I(5, 6)}));
  l.Trier(TComparaisonIntervalDatetime(&ParFinDecroissante));
  EXPECT_EQ(Contenu(l),
            (std::vector<TypeIntervalDatetime>{I(2, 20), I(1, 9), I(5, 6), I(4, 5), I(3, 4)}));

  // A comparison that is not an order scrambles nothing away and stays inside the list.
  TypeListeIntervalDatetime grande;
  for (int i = 0; i < 50; ++i) grande.Ajouter(I((i * 7) % 50, 60));
  grande.Trier(TComparaisonIntervalDatetime(&Incoherente));
  auto v = Contenu(grande);
  std::vector<double> debuts;
  for (const auto& i : v) debuts.push_back(i.DateDebut.Valeur - Mars(0).Valeur);
  std::sort(debuts.begin(), debuts.end());
  for (int i = 0; i < 50; ++i) EXPECT_DOUBLE_EQ(debuts[i], i);
}

TEST(Type_IntervalDatetime, MergingIntervals) {
  struct Cas {
    std::vector<TypeIntervalDatetime> Source, Attendu;
  };
  const Cas cas[] = {
      {{I(1, 3), I(4, 5), I(10, 11)}, {I(1, 5), I(10, 11)}},
      {{I(10, 11), I(4, 5), I(1, 3)}, {I(1, 5), I(10, 11)}},  // unsorted
      {{I(1, 10), I(2, 3)}, {I(1, 10)}},                      // nested
      {{I(1, 3), I(4.5, 5)}, {I(1, 3), I(4.5, 5)}},           // more than a day apart
      {{I(5, 6)}, {I(5, 6)}},
      {{}, {}},
  };
  for (const Cas& c : cas) {
    TypeListeIntervalDatetime source, resultat;
    source.Assigner(TOpenArray<TypeIntervalDatetime>(c.Source.data(), c.Source.size()));
    resultat.Ajouter(I(30, 31));  // emptied first
    source.Regrouper(resultat);
    EXPECT_EQ(Contenu(resultat), c.Attendu);
    EXPECT_EQ(Contenu(source), c.Source);  // the source keeps its order
  }
  TypeListeIntervalDatetime l;
  l.Assigner({I(4, 5), I(1, 3)});
  l.Regrouper(l);
  EXPECT_EQ(Contenu(l), (std::vector<TypeIntervalDatetime>{I(1, 5)}));
}

}  // namespace Type_IntervalDatetimeTests
