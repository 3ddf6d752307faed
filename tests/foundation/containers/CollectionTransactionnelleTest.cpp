#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "foundation/containers/CollectionTransactionnelle.h"

using namespace ql;

namespace CollectionTransactionnelleTests {
namespace {

using VC = std::vector<Cardinal>;

template <typename C>
VC V(const C& c) {
  const auto t = c.Items();
  return VC(t.begin(), t.end());
}

void Remplir(TListe_Transactionnelle& l, const VC& v) {
  for (Cardinal c : v) l.Append(c);
}

}  // namespace

TEST(CollectionTransactionnelle, ChangementsAnnulesElementParElement) {
  TListe_Transactionnelle l;
  Remplir(l, {10, 20, 30, 40});
  EXPECT_EQ(l.Journal(), nullptr);
  l.InitTrans();
  l.Insert(1, 15);
  l.Delete(0);
  l.MovePos(0, 3);
  l.RemplacerA(2, 99);
  l.Append(50);
  l.RemoveAll(30);
  EXPECT_EQ(V(l), (VC{20, 99, 15, 50}));
  l.Rollback();
  EXPECT_EQ(V(l), (VC{10, 20, 30, 40}));
  EXPECT_EQ(l.Journal(), nullptr);
}

TEST(CollectionTransactionnelle, CommitGardeLesChangementsEtLibereLeJournal) {
  TListe_Transactionnelle l;
  l.InitTrans();
  l.Append(1);
  l.Append(2);
  l.Commit();
  EXPECT_EQ(l.Journal(), nullptr);
  EXPECT_EQ(V(l), (VC{1, 2}));
  EXPECT_THROW(l.Commit(), EInvalidOperation);
  EXPECT_THROW(l.Rollback(), EInvalidOperation);
}

TEST(CollectionTransactionnelle, NiveauxImbriques) {
  TListe_Transactionnelle l;
  Remplir(l, {1, 2, 3});
  l.InitTrans();
  l.Append(4);
  l.InitTrans();
  l.Delete(0);
  l.MovePos(0, 2);
  EXPECT_EQ(l.Journal()->NbTrans(), 2);
  l.Commit();  // the inner changes now belong to the outer level
  EXPECT_EQ(V(l), (VC{3, 4, 2}));
  l.Rollback();
  EXPECT_EQ(V(l), (VC{1, 2, 3}));

  l.InitTrans();
  l.Append(4);
  l.InitTrans();
  l.Delete(0);
  l.Rollback();
  EXPECT_EQ(V(l), (VC{1, 2, 3, 4}));
  l.Commit();
  EXPECT_EQ(V(l), (VC{1, 2, 3, 4}));
  EXPECT_EQ(l.Journal(), nullptr);
}

TEST(CollectionTransactionnelle, ClearDansUnNiveauSauvegardeLeTableauEntier) {
  TListe_Transactionnelle l;
  Remplir(l, {5, 6, 7});
  l.InitTrans();
  l.Delete(1);
  l.Clear();
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  EXPECT_EQ(l.Capacity(), 0);
  const TOpRollback tete = l.Journal()->Op();
  l.Append(8);
  l.Append(9);
  EXPECT_EQ(l.Journal()->Op(), tete);  // nothing more is journaled after the backup
  l.Clear();                            // frees the current array, no second backup
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  l.Append(1);
  l.Rollback();
  EXPECT_EQ(V(l), (VC{5, 6, 7}));
}

TEST(CollectionTransactionnelle, ClearDansLesDeuxNiveaux) {
  TListe_Transactionnelle l;
  Remplir(l, {1, 2});
  l.InitTrans();
  l.Clear();
  l.Append(3);
  l.InitTrans();
  l.Append(4);
  l.Clear();
  EXPECT_EQ(l.Journal()->NbBackups(), 2);
  l.Append(5);
  l.Commit();  // the inner backup is disposed, the outer keeps its own
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  EXPECT_EQ(V(l), (VC{5}));
  l.Rollback();
  EXPECT_EQ(V(l), (VC{1, 2}));
}

TEST(CollectionTransactionnelle, SauvegardeInterieureConfieeAuNiveauEnglobant) {
  for (const bool valider : {false, true}) {
    TListe_Transactionnelle l;
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.Delete(2);
    l.InitTrans();
    l.Append(7);
    l.Clear();
    l.Append(8);
    l.Commit();
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    EXPECT_EQ(l.Journal()->TransactionCourante()->FullBackup, l.Journal()->Op());
    l.Append(9);
    if (valider) {
      l.Commit();
      EXPECT_EQ(V(l), (VC{8, 9}));
    } else {
      l.Rollback();
      EXPECT_EQ(V(l), (VC{1, 2, 3}));
    }
    EXPECT_EQ(l.Journal(), nullptr);
  }
}

TEST(CollectionTransactionnelle, EntreesDuJournalEnBlocsCroissants) {
  TListe_Transactionnelle l;
  l.InitTrans();
  for (Cardinal i = 0; i < 17; ++i) l.Append(i);
  std::vector<Integer> blocs;
  for (TypePtrBlocMemoire b = l.Journal()->DernierBloc(); b; b = b->BlocPrecedent)
    blocs.insert(blocs.begin(), b->NbElems);
  EXPECT_EQ(blocs, (std::vector<Integer>{3, 5, 8, 13}));
  EXPECT_EQ(l.Journal()->NbElemsAlloues(), 17);
  l.Rollback();
  EXPECT_EQ(l.Count(), 0);
}

TEST(CollectionTransactionnelle, DetruiteAvecDesNiveauxOuverts) {
  // Every saved array and entry is released (checked under the leak sanitizer).
  auto* l = Construire<TListe_Transactionnelle>();
  Remplir(*l, {1, 2, 3});
  l->InitTrans();
  l->Clear();
  l->Append(4);
  l->InitTrans();
  l->Delete(0);
  l->Append(5);
  l->InitTrans();
  l->Clear();
  EXPECT_EQ(l->Journal()->NbBackups(), 2);
  TObject::Free(l);
}

TEST(CollectionTransactionnelle, CroissanceEtGrow) {
  TListe_Transactionnelle l;
  l.Append(1);
  EXPECT_EQ(l.Capacity(), 20);
  for (Cardinal i = 2; i <= 21; ++i) l.Append(i);
  EXPECT_EQ(l.Capacity(), 31);

  l.InitTrans();
  const TOpRollback tete = l.Journal()->Op();
  l.Grow(5);
  EXPECT_EQ(l.Journal()->Op(), tete);  // not journaled
  EXPECT_EQ(l.Count(), 5);
  EXPECT_EQ(l.Capacity(), 5);
  l.Commit();
  EXPECT_EQ(V(l), (VC{1, 2, 3, 4, 5}));
  l.Grow(50);
  EXPECT_EQ(l.Count(), 5);
  EXPECT_EQ(l.Capacity(), 50);
  l.Clear();  // outside a transaction the array is kept
  EXPECT_EQ(l.Capacity(), 50);
  EXPECT_EQ(l.Count(), 0);
}

TEST(CollectionTransactionnelle, DeleteDecaleEtRendLaValeur) {
  TListe_Transactionnelle l;
  Remplir(l, {4, 5, 6});
  EXPECT_EQ(l.Delete(0), 4u);
  EXPECT_EQ(l.Delete(1), 6u);
  EXPECT_EQ(V(l), (VC{5}));
  EXPECT_THROW(l.Delete(1), ERangeError);
  EXPECT_THROW(l.Insert(2, 0), ERangeError);
  EXPECT_THROW(l.MovePos(0, -1), ERangeError);
  EXPECT_THROW(l[1], ERangeError);
  EXPECT_TRUE(l.IsEqual({5}));
  EXPECT_FALSE(l.IsEqual({5, 5}));
  EXPECT_FALSE(l.IsEqual({6}));
}

TEST(CollectionTransactionnelle, ListeAssignContainsRemoveAll) {
  TListe_Transactionnelle l;
  l.Assign({3, 1, 3, 2, 3});
  EXPECT_EQ(l.Capacity(), 25);
  EXPECT_TRUE(l.Contains(2));
  EXPECT_FALSE(l.Contains(4));
  l.InitTrans();
  EXPECT_EQ(l.RemoveAll(3), 3);
  EXPECT_EQ(V(l), (VC{1, 2}));
  l.RemoveValue(1);
  l.Assign({9, 9});
  EXPECT_EQ(V(l), (VC{9, 9}));
  l.Rollback();
  EXPECT_EQ(V(l), (VC{3, 1, 3, 2, 3}));

  VC vus;
  for (Cardinal c : l) vus.push_back(c);
  EXPECT_EQ(vus, (VC{3, 1, 3, 2, 3}));
  auto e = l.GetEnumerator();
  EXPECT_EQ(e.FPos, -1);
  vus.clear();
  while (e.MoveNext()) vus.push_back(e.GetCurrent());
  EXPECT_EQ(vus.size(), 5u);
}

TEST(EnsembleTransactionnel, AjoutRechercheEtRetrait) {
  TEnsemble_Transactionnel e;
  EXPECT_FALSE(e.Contains(0));
  EXPECT_TRUE(e.Add(7));
  EXPECT_TRUE(e.Add(0xFFFFFFFFu));
  EXPECT_TRUE(e.Add(3));
  EXPECT_FALSE(e.Add(7));
  EXPECT_EQ(V(e), (VC{3, 7, 0xFFFFFFFFu}));
  EXPECT_EQ(e.Find(7), 1);
  EXPECT_EQ(e.Find(0xFFFFFFFFu), 2);
  EXPECT_LT(e.Find(5), 0);
  EXPECT_EQ(~e.Find(5), 1);
  EXPECT_EQ(~e.Find(0), 0);
  EXPECT_TRUE(e.Remove(7));
  EXPECT_FALSE(e.Remove(7));
  e.RemoveValue(3);
  EXPECT_EQ(V(e), (VC{0xFFFFFFFFu}));
}

// Values coming in increasing order go to the end without a search; anything else is placed,
// a repeat of the last refused, and a level undoes the appended values like the others.
TEST(EnsembleTransactionnel, AjoutsCroissantsPuisDesordonnesEtAnnules) {
  TEnsemble_Transactionnel e;
  for (Cardinal v : {2u, 4u, 6u}) EXPECT_TRUE(e.Add(v));
  EXPECT_FALSE(e.Add(6));
  e.InitTrans();
  EXPECT_TRUE(e.Add(9));
  EXPECT_TRUE(e.Add(5));
  EXPECT_TRUE(e.Add(10));
  EXPECT_FALSE(e.Add(10));
  EXPECT_TRUE(e.Add(0));
  EXPECT_EQ(V(e), (VC{0, 2, 4, 5, 6, 9, 10}));
  EXPECT_EQ(e.Find(10), 6);
  e.Rollback();
  EXPECT_EQ(V(e), (VC{2, 4, 6}));
}

TEST(EnsembleTransactionnel, AssignSorted) {
  TEnsemble_Transactionnel e;
  e.AssignSorted({1, 2, 2, 5});
  EXPECT_EQ(V(e), (VC{1, 2, 5}));
  try {
    e.AssignSorted({3, 1});
    ADD_FAILURE();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  EXPECT_EQ(e.Count(), 0);

  e.AssignSorted({4, 8});
  e.InitTrans();
  e.AssignSorted({1, 2});
  e.Add(3);
  e.Rollback();
  EXPECT_EQ(V(e), (VC{4, 8}));
}

// Random changes and nested levels checked against copies taken at each InitTrans.
TEST(CollectionTransactionnelle, RollbackExactSurDesSequencesAleatoires) {
  std::mt19937 alea(2024);
  for (int tour = 0; tour < 200; ++tour) {
    TListe_Transactionnelle l;
    VC modele;
    std::vector<VC> debuts;
    for (int pas = 0; pas < 120; ++pas) {
      const int op = int(alea() % 100);
      const Integer n = l.Count();
      if (op < 30) {
        const Integer p = Integer(alea() % Cardinal(n + 1));
        const Cardinal v = alea() % 50;
        l.Insert(p, v);
        modele.insert(modele.begin() + p, v);
      } else if (op < 45 && n > 0) {
        const Integer p = Integer(alea() % Cardinal(n));
        EXPECT_EQ(l.Delete(p), modele[p]);
        modele.erase(modele.begin() + p);
      } else if (op < 55 && n > 0) {
        const Integer a = Integer(alea() % Cardinal(n)), b = Integer(alea() % Cardinal(n));
        l.MovePos(a, b);
        const Cardinal v = modele[a];
        modele.erase(modele.begin() + a);
        modele.insert(modele.begin() + b, v);
      } else if (op < 65 && n > 0) {
        const Integer p = Integer(alea() % Cardinal(n));
        l.RemplacerA(p, 1000 + Cardinal(pas));
        modele[p] = 1000 + Cardinal(pas);
      } else if (op < 68) {
        l.Clear();
        modele.clear();
      } else if (op < 70) {
        l.Assign({1, 2, 3});
        modele = {1, 2, 3};
      } else if (op < 80 && debuts.size() < 4) {
        l.InitTrans();
        debuts.push_back(modele);
      } else if (op < 88 && !debuts.empty()) {
        l.Commit();
        debuts.pop_back();
      } else if (op < 96 && !debuts.empty()) {
        l.Rollback();
        modele = debuts.back();
        debuts.pop_back();
      }
      ASSERT_EQ(V(l), modele) << "tour " << tour << " pas " << pas;
    }
    while (!debuts.empty()) {
      l.Rollback();
      ASSERT_EQ(V(l), debuts.back()) << "tour " << tour;
      debuts.pop_back();
    }
    EXPECT_EQ(l.Journal(), nullptr);
  }
}

TEST(CollectionTransactionnelle, ReferencesDObjets) {
  TObject a, b, c;
  TCollection_Transactionnelle<TObject*> l;
  l.InsererA(0, &a);
  l.InsererA(1, &b);
  l.InitTrans();
  l.RemplacerA(0, &c);
  l.InsererA(0, nullptr);
  l.DeplacerA(0, 2);
  l.Delete(1);
  EXPECT_TRUE(l.IsEqual({&c, nullptr}));
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({&a, &b}));
}

}  // namespace CollectionTransactionnelleTests
