#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "foundation/containers/AllocateurObjets.h"
#include "foundation/containers/CollectionTransactionnelle.h"

using namespace ql;

namespace AllocateurObjetsTests {
namespace {

std::vector<Integer> TaillesDesBlocs(const TAllocateurParBloc& a) {
  std::vector<Integer> r;
  for (TypePtrBlocMemoire b = a.DernierBloc(); b; b = b->BlocPrecedent) r.insert(r.begin(), b->NbElems);
  return r;
}

// Counts constructions and destructions of its instances.
struct Compteurs {
  int Construits = 0, AvantDestruction = 0, Detruits = 0;
};
Compteurs* gCompteurs = nullptr;

class TSuivi : public TObject {
  QL_CLASS(TSuivi, TObject)

 public:
  TSuivi() { ++gCompteurs->Construits; }
  ~TSuivi() override { ++gCompteurs->Detruits; }
  void BeforeDestruction() override { ++gCompteurs->AvantDestruction; }
  String Nom;
};

class TSimple : public TObject {
  QL_CLASS(TSimple, TObject)

 public:
  static constexpr bool ChampsAFinaliser = false;
  Integer Valeur;
};

class TAligne : public TObject {
  QL_CLASS(TAligne, TObject)

 public:
  alignas(32) Byte Donnees[5];
};

TAllocateurRawObjects* gAllocateurRendu = nullptr;

// Hands its element back itself while being destroyed.
class TRendSonElement : public TObject {
  QL_CLASS(TRendSonElement, TObject)

 public:
  ~TRendSonElement() override {
    gAllocateurRendu->LibererElement(this);
    // The object is still whole while its destructors run: its virtual calls still work.
    ClasseVueEnDestruction = ClassType();
  }
  static inline TClass ClasseVueEnDestruction = nullptr;
};

class AllocateurTest : public ::testing::Test {
 protected:
  void SetUp() override { gCompteurs = &FCompteurs; }
  void TearDown() override { gCompteurs = nullptr; }
  Compteurs FCompteurs;
};

}  // namespace

TEST(AllocateurParBloc, BlocsCroissantsPuisRetourAuPremierApresClear) {
  TJournalRollback journal(8);
  std::vector<void*> elements;
  for (int i = 0; i < 3 + 5 + 8 + 1; ++i) elements.push_back(journal.AllouerElement());
  EXPECT_EQ(TaillesDesBlocs(journal), (std::vector<Integer>{3, 5, 8, 13}));
  EXPECT_EQ(journal.NbElemsAlloues(), 17);
  EXPECT_EQ(journal.NbElementsProchaineAlloc(), 20);
  EXPECT_EQ(std::set<void*>(elements.begin(), elements.end()).size(), elements.size());

  journal.Clear();
  EXPECT_EQ(journal.DernierBloc(), nullptr);
  EXPECT_EQ(journal.NbElemsAlloues(), 0);
  EXPECT_EQ(journal.NbElementsProchaineAlloc(), 3);
  journal.AllouerElement();
  EXPECT_EQ(TaillesDesBlocs(journal), (std::vector<Integer>{3}));
}

TEST(AllocateurParBloc, UnElementRenduEstResserviAvantUnNeuf) {
  TAllocateurParBloc a(12, 4);
  void* e1 = a.AllouerElement();
  void* e2 = a.AllouerElement();
  a.LibererElement(e1);
  EXPECT_EQ(a.NbElemsAlloues(), 1);
  EXPECT_EQ(a.AllouerElement(), e1);
  a.LibererElement(e2);
  a.LibererElement(e1);
  EXPECT_EQ(a.AllouerElement(), e1);  // last released first
  EXPECT_EQ(a.AllouerElement(), e2);
  EXPECT_EQ(TaillesDesBlocs(a), (std::vector<Integer>{4}));
}

TEST(AllocateurParBloc, ElementsAlignesEtDisjoints) {
  TAllocateurParBloc a(3, 2, 16);
  EXPECT_EQ(a.TailleBloc(), 16);
  std::vector<Byte*> elements;
  for (int i = 0; i < 40; ++i) {
    auto* e = static_cast<Byte*>(a.AllouerElement());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(e) % 16, 0u);
    std::memset(e, i, 16);
    elements.push_back(e);
  }
  for (int i = 0; i < 40; ++i)
    for (int k = 0; k < 16; ++k) ASSERT_EQ(elements[i][k], i);
}

TEST(AllocateurParBloc, ReserverOctets) {
  TAllocateurParBloc a(20, 3);
  EXPECT_EQ(a.ReserverOctets(4), 24);
  EXPECT_EQ(a.TailleBloc(), 32);
  a.AllouerElement();
  EXPECT_THROW(a.ReserverOctets(8), EInvalidOperation);
}

TEST_F(AllocateurTest, ObjetsAvecDestructeur) {
  TAllocateurRawObjects a(DecrireInstance<TSuivi>(), 2, true);
  EXPECT_EQ(a.Classe(), TSuivi::ClassInfo());
  EXPECT_GE(a.OffsetOwner(), Integer(sizeof(TSuivi)));

  auto* o1 = static_cast<TSuivi*>(a.AllouerObjet());
  EXPECT_EQ(o1->ClassType(), TSuivi::ClassInfo());
  o1->Nom = String(100, u'x');
  auto* o2 = a.AllouerObjet();
  a.AllouerObjet();
  EXPECT_EQ(FCompteurs.Construits, 3);

  a.DetruireObjet(o1);
  EXPECT_EQ(FCompteurs.AvantDestruction, 1);
  EXPECT_EQ(FCompteurs.Detruits, 1);
  EXPECT_EQ(a.NbElemsAlloues(), 2);
  EXPECT_EQ(a.AllouerObjet(), o1);  // element reused
  a.DetruireObjet(o2);

  // Clear destroys exactly the instances still in use.
  a.Clear();
  EXPECT_EQ(FCompteurs.Construits, 4);
  EXPECT_EQ(FCompteurs.Detruits, 4);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
}

TEST_F(AllocateurTest, ObjetsFinalisesSansDestructeurDeClasse) {
  {
    TAllocateurRawObjects a(DecrireInstance<TSuivi>(), 3, false);
    EXPECT_TRUE(a.CleanupNecessaire());
    EXPECT_GT(a.OffsetOwner(), 0);
    TObject* o = a.AllouerObjet();
    a.AllouerObjet();
    a.DetruireObjet(o);
    EXPECT_EQ(FCompteurs.AvantDestruction, 0);  // fields finalised, no full free
    EXPECT_EQ(FCompteurs.Detruits, 1);
  }
  EXPECT_EQ(FCompteurs.Detruits, 2);  // the allocator's destruction finalises the rest
}

TEST_F(AllocateurTest, ObjetsSansChampsAFinaliser) {
  TAllocateurRawObjects a(DecrireInstance<TSimple>(), 3, false);
  EXPECT_FALSE(a.CleanupNecessaire());
  EXPECT_EQ(a.OffsetOwner(), 0);
  auto* o = static_cast<TSimple*>(a.AllouerObjet());
  o->Valeur = 5;
  a.DetruireObjet(o);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  auto* p = static_cast<TSimple*>(a.AllouerObjet());
  EXPECT_EQ(p, o);
  EXPECT_EQ(p->Valeur, 0);
}

TEST_F(AllocateurTest, InstancesAlignees) {
  TAllocateurRawObjects a(DecrireInstance<TAligne>(), 2, false);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a.AllouerObjet()) % alignof(TAligne), 0u);
}

TEST_F(AllocateurTest, UnElementRenduParLInstanceNEstRenduQuUneFois) {
  TAllocateurRawObjects a(DecrireInstance<TRendSonElement>(), 3, true);
  gAllocateurRendu = &a;
  TObject* o = a.AllouerObjet();
  a.AllouerObjet();
  a.DetruireObjet(o);
  EXPECT_EQ(a.NbElemsAlloues(), 1);
  EXPECT_EQ(TRendSonElement::ClasseVueEnDestruction, TRendSonElement::ClassInfo());
  a.Clear();
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  gAllocateurRendu = nullptr;
}

TEST_F(AllocateurTest, LaListeLibreNEcritPasDansLObjet) {
  TAllocateurRawObjects a(DecrireInstance<TSuivi>(), 4, true);
  auto* o1 = static_cast<TSuivi*>(a.AllouerObjet());
  auto* o2 = static_cast<TSuivi*>(a.AllouerObjet());
  auto* o3 = static_cast<TSuivi*>(a.AllouerObjet());
  std::vector<Byte> image(sizeof(TSuivi));
  std::memcpy(image.data(), static_cast<void*>(o1), sizeof(TSuivi));
  // Released outside any destruction: the object's bytes stay as they were.
  a.LibererElement(o1);
  EXPECT_EQ(std::memcmp(image.data(), static_cast<void*>(o1), sizeof(TSuivi)), 0);
  a.DetruireObjet(o2);
  // Last released first, then the one before, then a new element.
  EXPECT_EQ(a.AllouerObjet(), o2);
  EXPECT_EQ(a.AllouerObjet(), o1);
  TObject* neuf = a.AllouerObjet();
  EXPECT_NE(neuf, o1);
  EXPECT_NE(neuf, o2);
  EXPECT_NE(neuf, o3);
  EXPECT_EQ(a.NbElemsAlloues(), 4);
}

}  // namespace AllocateurObjetsTests
