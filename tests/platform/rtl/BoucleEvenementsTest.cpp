#include "platform/rtl/BoucleEvenements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ql;

namespace {

// Installs a fresh headless loop for the test and puts the previous one back.
class BoucleEvenementsTest : public ::testing::Test {
 protected:
  void SetUp() override { FPrecedente = BoucleEvenements::Definir(&FBoucle); }
  void TearDown() override { BoucleEvenements::Definir(FPrecedente); }

  TBoucleEvenementsManuelle FBoucle;
  TBoucleEvenements* FPrecedente = nullptr;
};

TEST_F(BoucleEvenementsTest, TimersFireInOrderOfDueTimeAsOftenAsTheirIntervalFits) {
  std::vector<std::string> journal;
  TMinuterie a(300, [&] { journal.push_back("a"); });
  TMinuterie b(200, [&] { journal.push_back("b"); });
  a.SetActive(true);
  b.SetActive(true);
  EXPECT_EQ(FBoucle.DelaiProchainDeclenchement(), 200);
  FBoucle.Avancer(199);
  EXPECT_TRUE(journal.empty());
  FBoucle.Avancer(401);  // t = 600: b at 200, a at 300, b at 400, a and b at 600
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "b", "a", "b"}));
}

TEST_F(BoucleEvenementsTest, FixedClockReadsEachTimersDueTimeWhileItFires) {
  const TDateTime debut = EncodeDateTime(2026, 3, 2, 8, 0, 0, 0);
  FBoucle.DefinirHeure(debut);
  TDateTime vue;
  TMinuterie m(60000, [&] { vue = BoucleEvenements::Maintenant(); });
  m.SetActive(true);
  FBoucle.Avancer(90000);
  EXPECT_NEAR(vue.Valeur, EncodeDateTime(2026, 3, 2, 8, 1, 0, 0).Valeur, 1e-9);
  EXPECT_NEAR(BoucleEvenements::Maintenant().Valeur,
              EncodeDateTime(2026, 3, 2, 8, 1, 30, 0).Valeur, 1e-9);
}

TEST_F(BoucleEvenementsTest, EnablingOrChangingTheIntervalRestartsTheCountdown) {
  int ticks = 0;
  TMinuterie m(1000, [&] { ++ticks; });
  m.SetActive(true);
  FBoucle.Avancer(900);
  m.SetIntervalle(1000);  // restarts: due at 1900 now
  FBoucle.Avancer(900);
  EXPECT_EQ(ticks, 0);
  FBoucle.Avancer(100);
  EXPECT_EQ(ticks, 1);
  m.SetActive(false);
  FBoucle.Avancer(5000);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(FBoucle.Intervalles().empty());
  // An interval of 0 never ticks.
  m.SetIntervalle(0);
  m.SetActive(true);
  FBoucle.Avancer(5000);
  EXPECT_EQ(ticks, 1);
}

TEST_F(BoucleEvenementsTest, ATimerMayStopOrDestroyItselfFromItsOwnTick) {
  int ticks = 0;
  auto m = std::make_unique<TMinuterie>(100);
  m->SetAction([&] {
    ++ticks;
    m.reset();
  });
  m->SetActive(true);
  FBoucle.Avancer(1000);
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(FBoucle.Intervalles().empty());
}

TEST(BoucleEvenements, ATimerOutlivingItsLoopIsDroppedQuietly) {
  auto boucle = std::make_unique<TBoucleEvenementsManuelle>();
  TBoucleEvenements* precedente = BoucleEvenements::Definir(boucle.get());
  TMinuterie m(100, [] {});
  m.SetActive(true);
  boucle.reset();
  // The destroyed loop was uninstalled with it: the default is current again.
  EXPECT_NE(&BoucleEvenements::Courante(), nullptr);
  m.SetActive(false);  // no access to the dead loop
  BoucleEvenements::Definir(precedente);
}

TEST_F(BoucleEvenementsTest, IdleHandlersRunInOrderAndMayRemoveOneAnother) {
  std::vector<int> journal;
  TIdentifiantBoucle second = 0;
  const TIdentifiantBoucle premier = BoucleEvenements::AjouterTraitementInactif([&] {
    journal.push_back(1);
    BoucleEvenements::RetirerTraitementInactif(second);
  });
  second = BoucleEvenements::AjouterTraitementInactif([&] { journal.push_back(2); });
  const TIdentifiantBoucle troisieme =
      BoucleEvenements::AjouterTraitementInactif([&] { journal.push_back(3); });
  FBoucle.Inactivite();
  FBoucle.Inactivite();
  EXPECT_EQ(journal, (std::vector<int>{1, 3, 1, 3}));
  BoucleEvenements::RetirerTraitementInactif(premier);
  BoucleEvenements::RetirerTraitementInactif(troisieme);
  FBoucle.Inactivite();
  EXPECT_EQ(journal.size(), 4u);
}

}  // namespace
