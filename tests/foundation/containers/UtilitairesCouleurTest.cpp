#include "foundation/containers/CouleurActive.h"

#include <gtest/gtest.h>

using namespace ql;

namespace {
struct TControleTest : TControleCouleurs {
  void Invalidate() override { ++Repeints; }
  int Repeints = 0;
};
}  // namespace

TEST(UtilitairesCouleur, EachIndexSetsItsColourAndRepaintsTheParent) {
  TControleTest parent;
  TOvCouleurActive couleurs(&parent);
  couleurs.SetCouleur(true, 0x0000FF);
  couleurs.SetCouleurInactive(0x808080);
  EXPECT_EQ(couleurs.CouleurActive(), 0x0000FF);
  EXPECT_EQ(couleurs.CouleurInactive(), 0x808080);
  EXPECT_EQ(couleurs.GetCouleur(false), 0x808080);
  EXPECT_EQ(parent.Repeints, 2);
  TOvCouleurActive sansParent;
  sansParent.SetCouleur(false, 1);
  EXPECT_EQ(sansParent.CouleurInactive(), 1);
  // Published as the pair the settings files name.
  const auto proprietes = ProprietesPubliees::Toutes(TOvCouleurActive::ClassInfo());
  ASSERT_EQ(proprietes.size(), 2u);
  EXPECT_EQ(proprietes[0]->Nom, "CouleurActive");
  EXPECT_EQ(proprietes[1]->Nom, "CouleurInactive");
}
