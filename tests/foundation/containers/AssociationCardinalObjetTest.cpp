#include "foundation/containers/AssociationCardinalObjet.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace ql {
namespace AssociationCardinalObjetTests {
namespace {

// Records its own destruction, so that a test can tell which values a map freed. A test makes
// all its objects first, so that no address is reused while it runs.
class TSuivi : public TObject {
 public:
  explicit TSuivi(std::multiset<const TObject*>& liberes) : FLiberes(liberes) {}
  ~TSuivi() override { FLiberes.insert(this); }

 private:
  std::multiset<const TObject*>& FLiberes;
};

class AssociationCardinalObjetTest : public testing::Test {
 protected:
  TObject* Nouveau() {
    TObject* o = Construire<TSuivi>(liberes);
    crees.push_back(o);
    return o;
  }
  bool Libere(const TObject* o) const { return liberes.count(o) == 1; }
  // No value is ever freed twice.
  void TearDown() override {
    for (TObject* o : crees) EXPECT_LE(liberes.count(o), 1u);
  }

  std::multiset<const TObject*> liberes;
  std::vector<TObject*> crees;
};

TEST_F(AssociationCardinalObjetTest, AvecLookupInverseUnObjetPartageVaAvecSaDerniereCle) {
  auto m = CreerPossede<TAssociationCardinalObjet>(true, true);
  EXPECT_EQ(m->ClassName(), u"TAssociationCardinalObjet");
  EXPECT_EQ(m->ValeurNulle(), nullptr);
  TObject* partage = Nouveau();
  TObject* seul = Nouveau();
  m->Associer(1, partage);
  m->Associer(2, partage);
  m->Associer(3, seul);
  m->Associer(1, nullptr);
  EXPECT_FALSE(Libere(partage));
  EXPECT_EQ(m->GetValeur(2), partage);
  m->Associer(2, nullptr);
  EXPECT_TRUE(Libere(partage));
  EXPECT_FALSE(Libere(seul));
  EXPECT_EQ(m->GetValeur(2), nullptr);
}

TEST_F(AssociationCardinalObjetTest, ViderLibereChaqueValeurUneFois) {
  auto m = CreerPossede<TMultiAssociationCardinalObjet>(true, true);
  EXPECT_FALSE(m->Unique());
  TObject* a = Nouveau();
  TObject* b = Nouveau();
  TObject* c = Nouveau();  // made now: a freed address could come back
  m->SetCouple(1, a, true);
  m->SetCouple(1, b, true);
  m->SetCouple(2, a, true);
  m->Vider();
  EXPECT_TRUE(Libere(a));
  EXPECT_TRUE(Libere(b));
  EXPECT_EQ(m->NombreCles(), 0);
  m->SetCouple(4, c, true);
  m.reset();  // destruction empties the map
  EXPECT_TRUE(Libere(c));
}

TEST_F(AssociationCardinalObjetTest, SansLookupInverseChaqueAssociationLibereSaValeur) {
  auto m = CreerPossede<TAssociationCardinalObjet>(true, false);
  TObject* a = Nouveau();
  TObject* b = Nouveau();
  TObject* remplace = Nouveau();
  m->Associer(1, a);
  m->Associer(2, remplace);
  m->Associer(2, b);  // a change of value does not free the former value
  EXPECT_FALSE(Libere(remplace));
  EXPECT_EQ(m->SupprimerCle(1), 1);
  EXPECT_TRUE(Libere(a));
  m.reset();
  EXPECT_TRUE(Libere(b));
  EXPECT_FALSE(Libere(remplace));
  TObject::Free(remplace);
}

TEST_F(AssociationCardinalObjetTest, SuppressionsDiffereesLiberentLesValeurs) {
  auto m = CreerPossede<TMultiAssociationCardinalObjet>(true, false);
  TObject* a = Nouveau();
  TObject* b = Nouveau();
  m->SetCouple(1, a, true);
  m->SetCouple(1, b, true);
  m->SupprimerPlusTard(1, b);
  EXPECT_FALSE(Libere(b));
  EXPECT_EQ(m->AppliquerSuppressions(), 1);
  EXPECT_TRUE(Libere(b));
  EXPECT_EQ(m->GetValeur(1), a);
}

TEST_F(AssociationCardinalObjetTest, UneCarteQuiNePossedePasNeLibereRien) {
  std::vector<TObject*> objets{Nouveau(), Nouveau()};
  {
    auto m = CreerPossede<TMultiAssociationCardinalObjet>(false, true);
    m->SetCouple(1, objets[0], true);
    m->SetCouple(1, objets[1], true);
    m->SupprimerCle(1);
    m->SetCouple(2, objets[0], true);
  }
  for (TObject* o : objets) {
    EXPECT_FALSE(Libere(o));
    TObject::Free(o);
  }
}

}  // namespace
}  // namespace AssociationCardinalObjetTests
}  // namespace ql
