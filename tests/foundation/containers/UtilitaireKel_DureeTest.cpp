#include <gtest/gtest.h>

#include <string>

#include "foundation/containers/Times.h"
#include "foundation/containers/UtilitaireKel_Duree.h"
#include "foundation/core/ClasseFinalisable.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace UtilitaireKel_DureeTests {
namespace {

using A = TypeArrondiSelonPasHoraire;

TypeDuree Mn(Integer minutes) { return TypeDuree::CreerDepuisQuotient(minutes, 1440); }
std::string U8(const String& s) { return StringToUtf8(s); }

// The shared formatters follow the start-up symbols and the French regional settings.
class OutilDuree : public testing::Test {
 protected:
  void SetUp() override {
    TFormatSettings::DefinirCourant(TFormatSettings::Francais());
    Times::Initialiser();
    // Formatters created by earlier tests may hold other settings: start from fresh ones.
    TOutilDuree::Finaliser();
    TOutilDuree::SetModeAffichage(0);
  }
  void TearDown() override { TOutilDuree::SetModeAffichage(0); }
};

}  // namespace

TEST_F(OutilDuree, DisplayModeChoosesTheSharedFormatter) {
  EXPECT_EQ(TOutilDuree::GetModeAffichage(), 0);
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaine(Mn(1234 * 60 + 5))), "1\u00A0234h05");
  TypeDuree d;
  ASSERT_FALSE(TOutilDuree::TryChaineEnDuree(u"1h30", d));
  EXPECT_EQ(d.EnEntier(1440), 90);

  TOutilDuree::SetModeAffichage(1);
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaine(Mn(61))), "1,02");
  ASSERT_FALSE(TOutilDuree::TryChaineEnDuree(u"1,05", d));
  EXPECT_EQ(d.EnEntier(1440), 63);

  TOutilDuree::SetModeAffichage(2);
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaine(Mn(61))), "");
  EXPECT_FALSE(TOutilDuree::TryChaineEnDuree(u"1h30", d));
  EXPECT_TRUE(d.EstNulle());
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"1h30"), 0);
}

TEST_F(OutilDuree, SharedFormattersOfEachKind) {
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutes(-Mn(15))), "- 0h15");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(
                TypeDuree::CreerDepuisQuotient(3723, 86400))),
            "1h 02mn 03s");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtCentiemes(Mn(63))), "1,05");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineDebug(TypeDuree::CreerDepuisValeur(1.5))),
            "1.5 soit 1 jour 12 heures");
  TypeDuree d;
  ASSERT_FALSE(TOutilDuree::ChaineHeuresEtMinutesEnDuree(u"2h05", d));
  EXPECT_EQ(d.EnEntier(1440), 125);
  ASSERT_FALSE(TOutilDuree::ChaineHeuresEtCentiemesEnDuree(u"2,08", d));
  EXPECT_EQ(d.EnEntier(1440), 125);
  EXPECT_TRUE(TOutilDuree::ChaineHeuresEtMinutesEnDuree(u"75", d));
}

TEST_F(OutilDuree, MinimisedHundredths) {
  struct Cas {
    TypeDuree Duree;
    const char* Attendu;
  };
  const Cas cas[] = {{Mn(90), "1,5"},   {Mn(60), "1"},    {Mn(61), "1,02"},
                     {-Mn(90), "-1,5"}, {DureeZero, "0"}, {DureeNulle, ""}};
  for (const Cas& c : cas)
    EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(c.Duree)), c.Attendu);
}

TEST_F(OutilDuree, PlacesAndMinutes) {
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Mn(60), DureeZero), 2147483647);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Mn(60), Mn(30)), 2);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Mn(60), Mn(25)), 2);
  EXPECT_EQ(TOutilDuree::NombrePlacesEnDuree(2.5, Mn(30)).EnEntier(1440), 75);
  EXPECT_EQ(TOutilDuree::NombrePlacesSHEnDuree(3, 2).EnEntier(1440), 90);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Mn(90), 2), 3);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Mn(100), 4), 7);  // 6.67 quarter-hours
  EXPECT_EQ(U8(TOutilDuree::DureePlacesEnChaine(3, Mn(20))), "1h00");
  EXPECT_EQ(U8(TOutilDuree::DureePlacesSHEnChaine(5, 4)), "1h15");
  EXPECT_EQ(U8(TOutilDuree::DureeMinutesEnChaine(90)), "1h30");
  EXPECT_EQ(U8(TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(-15)), "- 0h15");
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"1h30"), 90);
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"-45"), -45);
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"75"), 0);
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u""), 0);
}

TEST_F(OutilDuree, RoundingToTheHourStep) {
  struct Cas {
    Integer Minutes, Pas;
    TypeArrondisSelonPasHoraire Types;
    Cardinal Attendu;
  };
  const Cas cas[] = {
      {45, 30, {}, 2},   // 1.5 -> 2 (halves to even)
      {75, 30, {}, 2},   // 2.5 -> 2
      {105, 30, {}, 4},  // 3.5 -> 4
      {40, 30, {}, 1},
      {50, 30, {}, 2},
      {60, 20, {}, 3},
      {40, 30, {A::asph_Exces}, 2},
      {60, 20, {A::asph_Exces}, 3},  // a whole count is not raised by rounding noise
      {50, 30, {A::asph_Defaut}, 1},
      {50, 30, {A::asph_Defaut, A::asph_Exces}, 2},
      {45, 30, {A::asph_PlusProche}, 2},
      {10, 30, {}, 0},
      {10, 30, {A::asph_ExcesSiInferieurPasHoraire}, 1},
      {0, 30, {A::asph_ExcesSiInferieurPasHoraire}, 0},
      {-30, 30, {}, 0},
      {30, 0, {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Minutes << " / " << c.Pas);
    EXPECT_EQ(
        TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Mn(c.Minutes), Mn(c.Pas), c.Types),
        c.Attendu);
    EXPECT_EQ(
        TOutilDuree::DureeArrondieSelonPasHoraire(Mn(c.Minutes), Mn(c.Pas), c.Types).EnEntier(1440),
        Integer(c.Attendu) * c.Pas);
  }
  EXPECT_TRUE(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(DureeNulle, Mn(30), {}) == 0);
  // 3 steps of 30 minutes are 4.5 steps of 20 minutes: 4.
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, Mn(30), Mn(20), {}), 4u);
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, Mn(30), Mn(20), {A::asph_Exces}),
            5u);
}

TEST_F(OutilDuree, FinalisationFreesTheFormattersWhichComeBackOnUse) {
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutes(Mn(90))), "1h30");
  TOutilDuree::Finaliser();
  const int avant = ClasseFinalisable::NombreClassesInscrites();
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutes(Mn(90))), "1h30");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineDebug(DureeNulle)), "NAN");
  // Registered again once, not once per formatter.
  EXPECT_EQ(ClasseFinalisable::NombreClassesInscrites(), avant + 1);
}

}  // namespace UtilitaireKel_DureeTests
