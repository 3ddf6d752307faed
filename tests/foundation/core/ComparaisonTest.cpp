#include "foundation/core/Comparaison.h"

#include <gtest/gtest.h>

using namespace ql;

namespace {
// Compares by its key; anything else is below it.
class TEssaiComparable : public TCustomComparable {
  QL_CLASS(TEssaiComparable, TCustomComparable)

 public:
  explicit TEssaiComparable(Integer cle) : TCustomComparable(false), Cle(cle) {}
  Integer CompareTo(TObject* autre, Integer mode) override {
    auto* o = dynamic_cast<TEssaiComparable*>(autre);
    const Integer r = !o ? 1 : (Cle < o->Cle ? -1 : (Cle > o->Cle ? 1 : 0));
    return mode == 1 ? -r : r;
  }
  Integer Cle;
};
}  // namespace

TEST(Comparaison, ComparerAsksTheFirstComparableThenFallsBackToAddresses) {
  auto un = CreerPossede<TEssaiComparable>(1);
  auto deux = CreerPossede<TEssaiComparable>(2);
  TObject simples[2];
  EXPECT_EQ(TCustomComparable::Comparer(un.get(), deux.get(), 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(un.get(), deux.get(), 1), 1);
  // Only the second is comparable: its answer reversed.
  EXPECT_EQ(TCustomComparable::Comparer(&simples[0], un.get(), 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(nullptr, un.get(), 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(un.get(), nullptr, 0), 1);
  // Neither: by address, reversed in mode 1.
  EXPECT_EQ(TCustomComparable::Comparer(&simples[0], &simples[1], 0), -1);
  EXPECT_EQ(TCustomComparable::Comparer(&simples[0], &simples[1], 1), 1);
  EXPECT_EQ(TCustomComparable::Comparer(&simples[1], &simples[1], 0), 0);
  EXPECT_EQ(TCustomComparable::Comparer(nullptr, &simples[0], 0), -1);
}
