#include "foundation/containers/AssociationCardinalDomaine.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace AssociationCardinalDomaineTests {
namespace {

TypeDomaine Semaines(std::initializer_list<Integer> semaines) {
  TypeDomaine d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

TEST(AssociationCardinalDomaineTest, AjouterDomaineUnitLesSemaines1A52) {
  auto m = CreerPossede<TAssociationCardinalDomaine>();
  EXPECT_EQ(m->ClassName(), u"TAssociationCardinalDomaine");
  EXPECT_TRUE(m->Unique());
  EXPECT_FALSE(m->AvecLookupInverse());
  EXPECT_TRUE(m->ValeurNulle().EstVide());
  m->AjouterDomaine(1, Semaines({3}));
  m->AjouterDomaine(1, Semaines({5}));
  EXPECT_EQ(m->GetValeur(1), Semaines({3, 5}));
  m->AjouterDomaine(2, Semaines({0, 52, 53, 55}));
  EXPECT_EQ(m->GetValeur(2).Bits(), Semaines({52}).Bits());
  m->AjouterDomaine(3, Semaines({0, 53}));  // nothing left: no key
  EXPECT_FALSE(m->Contient(3));
  EXPECT_TRUE(m->GetValeur(9).EstVide());
  m->Associer(1, TypeDomaine::Vide());
  EXPECT_FALSE(m->Contient(1));
}

TEST(AssociationCardinalDomaineTest, OrdreParLaPremiereSemaineQuiDiffere) {
  using AssociationCardinalDomaine::OrdreDomaine;
  struct Cas {
    TypeDomaine a, b;
    Integer attendu;
  };
  for (const Cas& c : {Cas{Semaines({2}), Semaines({3}), -1},
                       Cas{Semaines({3}), Semaines({2, 40}), 1},
                       Cas{Semaines({1, 9}), Semaines({1, 8}), 1},
                       Cas{Semaines({1, 8}), Semaines({1}), -1},
                       Cas{Semaines({4, 0}), Semaines({4}), 0}})
    EXPECT_EQ(OrdreDomaine::Comparer(c.a, c.b), c.attendu)
        << StringToUtf8(c.a.ToString()) << StringToUtf8(c.b.ToString());
}

}  // namespace
}  // namespace AssociationCardinalDomaineTests
}  // namespace ql
