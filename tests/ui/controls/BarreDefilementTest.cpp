// The skinned scroll bar's rules: the position's limits with and without a page, which setters
// fire the change event, and the guard.
#include <gtest/gtest.h>

#include "ui/controls/OvbsSkinCtrls.h"

namespace ql {
namespace {

TEST(OvbsSkinScrollBar, LimitesEvenementsEtGarde) {
  Possede<TOvbsSkinScrollBar> b(Construire<TOvbsSkinScrollBar>(nullptr, true));
  EXPECT_EQ(b->Kind(), TScrollBarKind::sbVertical);
  int changements = 0;
  b->OnChange = [&](TObject*) { ++changements; };
  b->SetRange(0, 100, 0, 500);  // no page: up to the maximum; the range setter fires nothing
  EXPECT_EQ(b->Position(), 100);
  EXPECT_EQ(changements, 0);
  b->SetRange(0, 100, 10, 100);  // with a page: up to maximum - page + 1
  EXPECT_EQ(b->Position(), 91);
  EXPECT_EQ(b->PositionMaximale(), 91);
  b->SetPosition(-5);
  EXPECT_EQ(b->Position(), 0);
  EXPECT_EQ(changements, 1);
  b->SetPosition(0);  // no change, no event
  EXPECT_EQ(changements, 1);
  b->SetMax(50);
  EXPECT_EQ(b->PositionMaximale(), 41);
  bool permis = false;
  b->SurChangementPermis = [&](TObject*) { return permis; };
  b->SetPosition(20);
  EXPECT_EQ(b->Position(), 0);
  permis = true;
  b->SetPosition(20);
  EXPECT_EQ(b->Position(), 20);
  EXPECT_EQ(changements, 2);
  b->SetMin(30);  // the position follows the new minimum
  EXPECT_EQ(b->Position(), 30);
}

}  // namespace
}  // namespace ql
