#include <gtest/gtest.h>

#include "foundation/stores/TranslateurReference.h"

using namespace ql;

namespace {
class TClasseA : public TObject {
  QL_CLASS(TClasseA, TObject)
};
class TClasseB : public TObject {
  QL_CLASS(TClasseB, TObject)
};
}  // namespace

TEST(TranslateurReference, OneToOneRefusesAUsedDestinationWithinAClass) {
  TTranslateurReference t(true);
  EXPECT_TRUE(t.AjouterReference(TClasseA::ClassInfo(), 2, 10));
  EXPECT_FALSE(t.AjouterReference(TClasseA::ClassInfo(), 1, 10));
  EXPECT_FALSE(t.AjouterReference(TClasseA::ClassInfo(), 2, 11));
  EXPECT_TRUE(t.AjouterReference(TClasseB::ClassInfo(), 1, 10));
  Cardinal destination = 99;
  EXPECT_FALSE(t.GetReference(TClasseA::ClassInfo(), 1, destination));
  EXPECT_EQ(destination, 0u);
  EXPECT_TRUE(t.GetReference(TClasseA::ClassInfo(), 2, destination));
  EXPECT_EQ(destination, 10u);
  EXPECT_TRUE(t.GetReference(TClasseB::ClassInfo(), 1, destination));
  EXPECT_EQ(destination, 10u);
  t.Clear();
  EXPECT_FALSE(t.GetReference(TClasseA::ClassInfo(), 2, destination));
  EXPECT_EQ(destination, 0u);
}

TEST(TranslateurReference, WithoutBijectionDestinationsMayRepeat) {
  TTranslateurReference t(false);
  EXPECT_TRUE(t.AjouterReference(TClasseA::ClassInfo(), 2, 10));
  EXPECT_TRUE(t.AjouterReference(TClasseA::ClassInfo(), 1, 10));
  EXPECT_FALSE(t.AjouterReference(TClasseA::ClassInfo(), 1, 12));
  Cardinal destination = 0;
  EXPECT_TRUE(t.GetReference(TClasseA::ClassInfo(), 1, destination));
  EXPECT_EQ(destination, 10u);
}
