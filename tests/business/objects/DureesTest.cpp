// Durations in places of the grid and in minutes, and the hours-and-minutes text of a time.
#include <gtest/gtest.h>

#include "business/objects/VerDuree.h"
#include "foundation/containers/UtilitaireKel_Duree.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tests/business/BaseCouranteEssai.h"

namespace DureesTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerDuree;

class Durees : public ::testing::Test {
 protected:
  void SetUp() override {
    TOutilDuree::SetModeAffichage(0);
    TParametresGrille& grille = *B.Base->ParametresGrille;
    grille.SetPlacesParSequence(1);
    grille.SetDureeSequence(TypeDuree::CreerDepuisQuotient(55, 1440));
    grille.Recalculer();
  }
  void TearDown() override { TOutilDuree::SetModeAffichage(0); }
  BaseCouranteEssai B;
};

TEST_F(Durees, PlacesEnMinutesEtEnHeures) {
  ASSERT_EQ(B.Base->ParametresGrille->DureePlaceMinutes(), 55);
  struct Cas {
    Cardinal Places;
    Int64 Minutes, Heures;
    const char* Texte;
  };
  const Cas cas[] = {{0, 0, 0, "0h00"}, {1, 55, 0, "0h55"}, {2, 110, 1, "1h50"}, {12, 660, 11, "11h00"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(V::MinutesDePlaces(c.Places), c.Minutes) << c.Places;
    EXPECT_EQ(V::HeuresDePlaces(c.Places), c.Heures) << c.Places;
    String texte = u"avant";
    V::StrDureeEnPlaces(c.Places, texte);
    EXPECT_EQ(StringToUtf8(texte), c.Texte) << c.Places;
  }
  String texte;
  V::StrDureeEnMinutes(95, texte);
  EXPECT_EQ(StringToUtf8(texte), "1h35");
  TOutilDuree::SetModeAffichage(1);  // hours and hundredths
  V::StrDureeEnMinutes(90, texte);
  EXPECT_EQ(StringToUtf8(texte), "1,50");
}

TEST_F(Durees, LongueurDePlaceArrondieALaMinute) {
  // 50 min 40 s a place: 51 minutes each, rounded before multiplying.
  B.Base->ParametresGrille->SetDureeSequence(TypeDuree::CreerDepuisQuotient(50 * 60 + 40, 86400));
  B.Base->ParametresGrille->Recalculer();
  EXPECT_EQ(V::MinutesDePlaces(3), 153);
  EXPECT_EQ(V::HeuresDePlaces(3), 2);
}

TEST(DureesSansBase, HeuresEtMinutesDUneHeureDuJour) {
  struct Cas {
    Word H, M, S;
    const char* Texte;
  };
  const Cas cas[] = {{9, 0, 0, "9h00"}, {0, 7, 0, "7min"}, {1, 5, 59, "1h05"}, {0, 0, 30, "0min"}, {23, 59, 0, "23h59"}};
  for (const Cas& c : cas) {
    String texte;
    V::StrDureeHeuresMinutes(texte, EncodeTime(c.H, c.M, c.S, 0));
    EXPECT_EQ(StringToUtf8(texte), c.Texte);
  }
}

}  // namespace DureesTest
