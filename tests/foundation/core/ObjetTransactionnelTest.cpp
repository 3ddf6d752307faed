#include "foundation/core/ObjetTransactionnel.h"

#include <gtest/gtest.h>

using namespace ql;

namespace {

class TEssaiBase : public TObjetTransactionnel {
  QL_CLASS(TEssaiBase, TObjetTransactionnel)

 public:
  void RestaurerDepuisCopie(const TObjetTransactionnel& copie) override {
    A = static_cast<const TEssaiBase&>(copie).A;
  }
  void AnnulerSansCopie() override { ++AnnulationsSansCopie; }
  void LibererCopie() override { ++*CopiesLiberees; }
  Integer A = 0;
  Integer AnnulationsSansCopie = 0;
  static inline Integer Liberees = 0;
  Integer* CopiesLiberees = &Liberees;
};

class TEssaiDerive : public TEssaiBase {
  QL_CLASS(TEssaiDerive, TEssaiBase)

 public:
  void RestaurerDepuisCopie(const TObjetTransactionnel& copie) override {
    TEssaiBase::RestaurerDepuisCopie(copie);
    B = static_cast<const TEssaiDerive&>(copie).B;
  }
  void Modifier(Integer a, Integer b) {
    SauvegarderAvantModification();
    A = a;
    B = b;
  }
  Integer B = 0;
};

}  // namespace

TEST(ObjetTransactionnel, UnmodifiedTransactionsLeaveNoTrace) {
  TEssaiDerive o;
  o.InitTransaction();
  o.InitTransaction();
  EXPECT_TRUE(o.EnTransaction());
  EXPECT_EQ(o.NiveauTransaction(), 2);
  o.Commit();
  o.Commit();
  EXPECT_FALSE(o.EnTransaction());
  EXPECT_EQ(o.NiveauTransaction(), 0);
  // Rollback without copy.
  o.Rollback();
  EXPECT_EQ(o.AnnulationsSansCopie, 1);
}

TEST(ObjetTransactionnel, RollbackRestoresEachLevelAndFreesItsCopy) {
  TEssaiBase::Liberees = 0;
  TEssaiDerive o;
  o.Modifier(1, 10);  // outside a transaction: no copy
  EXPECT_FALSE(o.EnTransaction());

  o.InitTransaction();
  o.Modifier(2, 20);
  o.Modifier(3, 30);  // same level: the first copy stays
  EXPECT_EQ(o.NiveauTransaction(), 1);
  o.InitTransaction();
  o.InitTransaction();
  EXPECT_EQ(o.NiveauTransaction(), 3);
  o.Modifier(4, 40);
  EXPECT_EQ(o.NiveauTransaction(), 3);

  o.Rollback();  // level 3: restores the state before it, that of level 2
  EXPECT_EQ(o.NiveauTransaction(), 2);
  EXPECT_EQ(o.A, 3);
  EXPECT_EQ(o.B, 30);
  EXPECT_EQ(TEssaiBase::Liberees, 1);
  o.Rollback();  // level 2 had not modified the object
  EXPECT_EQ(o.NiveauTransaction(), 1);
  EXPECT_EQ(o.A, 3);
  o.Rollback();
  EXPECT_EQ(o.NiveauTransaction(), 0);
  EXPECT_FALSE(o.EnTransaction());
  EXPECT_EQ(o.A, 1);
  EXPECT_EQ(o.B, 10);
  EXPECT_EQ(TEssaiBase::Liberees, 2);
}

TEST(ObjetTransactionnel, CommitKeepsTheChangesAndDropsTheCopies) {
  TEssaiBase::Liberees = 0;
  TEssaiDerive o;
  o.InitTransaction();
  o.Modifier(1, 1);
  o.InitTransaction();
  o.Modifier(2, 2);
  o.Commit();  // inner level: its copy goes, the outer one stays
  EXPECT_EQ(o.NiveauTransaction(), 1);
  EXPECT_EQ(TEssaiBase::Liberees, 1);
  o.Rollback();  // the outer level undoes both
  EXPECT_EQ(o.A, 0);
  EXPECT_EQ(o.B, 0);
  EXPECT_FALSE(o.EnTransaction());
}

TEST(ObjetTransactionnel, DestroyingAnObjectInATransactionRollsBackEveryLevel) {
  TEssaiBase::Liberees = 0;
  {
    TEssaiDerive o;
    o.InitTransaction();
    o.Modifier(1, 1);
    o.InitTransaction();
    o.Modifier(2, 2);
    o.InitTransaction();
  }
  EXPECT_EQ(TEssaiBase::Liberees, 2);
}

TEST(ObjetTransactionnel, NotCountedAndAnswersItsOwnInterfaces) {
  TEssaiDerive o;
  IInterface* i = &o;
  EXPECT_EQ(i->_AddRef(), -1);
  EXPECT_EQ(i->_Release(), -1);
  IPtr<IInterface> tenu;
  EXPECT_TRUE(Supports<IInterface>(i, tenu));
}

TEST(CollectionSingletonsTransactionnels, ForwardsToEverySingletonAndOwnsThem) {
  TEssaiBase::Liberees = 0;
  TCollectionSingletonsTransactionnels c;
  auto* d = Construire<TEssaiDerive>();
  auto* b = Construire<TEssaiBase>();
  c.AddOrSetValue(TEssaiDerive::ClassInfo(), d);
  c.AddOrSetValue(TEssaiBase::ClassInfo(), b);
  EXPECT_EQ(c.TryGetValue(TEssaiDerive::ClassInfo()), d);
  c.InitTransaction();
  d->Modifier(5, 6);
  c.Rollback();
  EXPECT_EQ(d->A, 0);
  EXPECT_FALSE(d->EnTransaction());
  EXPECT_FALSE(b->EnTransaction());
  c.InitTransaction();
  d->Modifier(5, 6);
  c.Commit();
  EXPECT_EQ(d->A, 5);
  EXPECT_FALSE(d->EnTransaction());
}
