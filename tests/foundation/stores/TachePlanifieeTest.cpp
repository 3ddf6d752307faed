#include "foundation/stores/TachePlanifiee.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/values/Erreur.h"
#include "foundation/stores/ServiceTachesPlanifiees.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace {

constexpr Double UneHeure = 1.0 / 24;
constexpr Double UneSeconde = 1.0 / SecsPerDay;

class TTacheTest : public TCustomTachePlanifiee {
  QL_CLASS(TTacheTest, TCustomTachePlanifiee)

 public:
  using TCustomTachePlanifiee::TCustomTachePlanifiee;

  void Executer(IPtr<IErreur>& AErreur) override {
    Moments.push_back(BoucleEvenements::Maintenant().Valeur);
    if (ExceptionALever) throw Exception(u"panne");
    if (AutreExceptionALever) throw std::runtime_error("autre");
    AErreur = ErreurARendre;
  }
  void SurErreur(Exception& AException) override { Erreurs.push_back(AException.Message()); }

  std::vector<Double> Moments;
  std::vector<String> Erreurs;
  IPtr<IErreur> ErreurARendre;
  bool ExceptionALever = false;
  bool AutreExceptionALever = false;
};

// A headless loop with its clock fixed at a known time; the service of scheduled tasks is
// dropped after each test so that none sees another's tasks.
class TachePlanifieeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrecedente = BoucleEvenements::Definir(&FBoucle);
    FBoucle.DefinirHeure(T0);
  }
  void TearDown() override {
    TSingletonTachesPlanifiees::Finaliser();
    BoucleEvenements::Definir(FPrecedente);
  }
  Double Maintenant() { return BoucleEvenements::Maintenant().Valeur; }

  const TDateTime T0 = EncodeDateTime(2026, 3, 2, 8, 0, 0, 0);
  TBoucleEvenementsManuelle FBoucle;
  TBoucleEvenements* FPrecedente = nullptr;
};

TEST(TachePlanifiee, TimerIntervalIsTheDelayPlusAMarginOfFivePerHundredAtMostAMinute) {
  struct Cas {
    Double delaiJours;
    Cardinal intervalle;
  };
  const Cas cas[] = {
      {UneHeure, 3600000 + 60000},
      {10 * UneSeconde, 10000 + 500},
      {UneSeconde, 1000 + 50},
      {99.0 / MSecsPerDay, 99},  // below 100 ms: no margin
      {400.0, 4294967295u},      // beyond a timer's range: kept within it
      {0.1 / MSecsPerDay, 1},    // never 0, which would not tick
      {-UneSeconde, 1},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TachePlanifiee::IntervalleMinuterie(c.delaiJours), c.intervalle) << c.delaiJours;
}

TEST_F(TachePlanifieeTest, OwnTimerTicksSlightlyAfterTheStart) {
  struct Cas {
    Double avance;
    Cardinal intervalle;
  };
  for (const Cas& c : {Cas{UneHeure, 3660000}, Cas{10 * UneSeconde, 10500}}) {
    Possede<TTacheTest> tache(Construire<TTacheTest>(nullptr, false, false));
    tache->SetPeriode(TypeDuree::CreerDepuisValeur(1.0));
    tache->SetDateDebut(TDateTime(T0.Valeur + c.avance));
    EXPECT_TRUE(FBoucle.Intervalles().empty()) << "inactive: no timer";
    tache->SetActif(true);
    EXPECT_EQ(FBoucle.Intervalles(), std::vector<Cardinal>{c.intervalle});
  }
}

TEST_F(TachePlanifieeTest, RepeatingTaskOnItsOwnTimerRunsAtEachPeriod) {
  Possede<TTacheTest> tache(Construire<TTacheTest>(nullptr, false, false));
  tache->SetPeriode(TypeDuree::CreerDepuisValeur(UneHeure));
  tache->SetDateDebut(TDateTime(T0.Valeur + 10 * UneSeconde));
  tache->SetActif(true);
  FBoucle.Avancer(10499);
  EXPECT_TRUE(tache->Moments.empty());
  FBoucle.Avancer(1);
  ASSERT_EQ(tache->Moments.size(), 1u);
  EXPECT_NEAR(tache->GetDateProchaine().Valeur, T0.Valeur + 10 * UneSeconde + UneHeure, 1e-9);
  // Rescheduled on the next occurrence, 3,599.5 s away, plus the minute of margin.
  EXPECT_EQ(FBoucle.Intervalles(), std::vector<Cardinal>{3599500 + 60000});
  FBoucle.Avancer(3659500);
  EXPECT_EQ(tache->Moments.size(), 2u);
  EXPECT_TRUE(tache->GetActif());
}

TEST_F(TachePlanifieeTest, MissedPeriodsRunOnceAndTheNextDueTimeIsTheFirstAfterNow) {
  Possede<TTacheTest> tache(Construire<TTacheTest>(nullptr, true, false));
  tache->SetPeriode(TypeDuree::CreerDepuisValeur(1.0));
  tache->SetDateDebut(T0);
  tache->SetActif(true);
  FBoucle.DefinirHeure(TDateTime(T0.Valeur + 3.5));  // asleep for three and a half days
  IPtr<IErreur> erreur;
  tache->ExecuterSiNecessaire(erreur);
  tache->ExecuterSiNecessaire(erreur);
  EXPECT_EQ(tache->Moments.size(), 1u);
  EXPECT_DOUBLE_EQ(tache->GetDateProchaine().Valeur, T0.Valeur + 4.0);
  EXPECT_TRUE(tache->GetActif());
}

TEST_F(TachePlanifieeTest, ATaskIsDueOnlyPastTheToleranceAfterItsDueTime) {
  Possede<TTacheTest> tache(Construire<TTacheTest>(nullptr, true, false));
  tache->SetDateDebut(T0);
  IPtr<IErreur> erreur;
  FBoucle.DefinirHeure(TDateTime(T0.Valeur + 0.5));
  tache->ExecuterSiNecessaire(erreur);
  EXPECT_TRUE(tache->Moments.empty()) << "inactive";
  tache->SetActif(true);
  FBoucle.DefinirHeure(TDateTime(T0.Valeur + 0.0000009));
  tache->ExecuterSiNecessaire(erreur);
  EXPECT_TRUE(tache->Moments.empty()) << "within the tolerance";
  FBoucle.DefinirHeure(TDateTime(T0.Valeur + 0.0000011));
  tache->ExecuterSiNecessaire(erreur);
  EXPECT_EQ(tache->Moments.size(), 1u);
  // No period: it ran once and is inactive.
  EXPECT_FALSE(tache->GetActif());
}

TEST_F(TachePlanifieeTest, ImmediateTaskRunsOnTheNextCheckThenIsInactive) {
  // Through the service, at idle time.
  Possede<TTacheTest> geree(Construire<TTacheTest>(nullptr, true, false));
  geree->SetPeriode(TypeDuree::CreerDepuisValeur(1.0));
  geree->SetExecutionImmediate(true);
  EXPECT_TRUE(geree->GetActif());
  EXPECT_TRUE(geree->GetUneSeuleFois());
  EXPECT_EQ(geree->GetPeriode().Valeur(), 0.0);
  // On its own timer, which polls every second when there is no period.
  Possede<TTacheTest> propre(Construire<TTacheTest>(nullptr, false, false));
  propre->SetExecutionImmediate(true);
  EXPECT_EQ(FBoucle.Intervalles(), std::vector<Cardinal>{1050});

  FBoucle.Avancer(1050);
  EXPECT_EQ(propre->Moments.size(), 1u);
  EXPECT_FALSE(propre->GetActif());
  EXPECT_TRUE(FBoucle.Intervalles().empty()) << "its timer stopped";
  FBoucle.Inactivite();
  EXPECT_EQ(geree->Moments.size(), 1u);
  EXPECT_FALSE(geree->GetActif());
  FBoucle.Avancer(5000);
  FBoucle.Inactivite();
  EXPECT_EQ(geree->Moments.size(), 1u);
  EXPECT_EQ(propre->Moments.size(), 1u);
}

TEST_F(TachePlanifieeTest, ExceptionsOfTheClassLibraryGoToSurErreurOthersPassOn) {
  Possede<TTacheTest> tache(Construire<TTacheTest>(nullptr, true, false));
  tache->SetPeriode(TypeDuree::CreerDepuisValeur(UneHeure));
  tache->SetDateDebut(T0);
  tache->SetActif(true);
  tache->ExceptionALever = true;
  FBoucle.Avancer(1000);
  IPtr<IErreur> erreur;
  tache->ExecuterSiNecessaire(erreur);
  EXPECT_EQ(tache->Erreurs, std::vector<String>{u"panne"});
  EXPECT_NEAR(tache->GetDateProchaine().Valeur, T0.Valeur + UneHeure, 1e-9) << "moved on";
  tache->ExceptionALever = false;
  tache->AutreExceptionALever = true;
  FBoucle.Avancer(3600000);
  EXPECT_THROW(tache->ExecuterSiNecessaire(erreur), std::runtime_error);
}

TEST_F(TachePlanifieeTest, ServiceRunsTheThreadsDueTasksAndGathersTheirErrors) {
  Possede<TTacheTest> a(Construire<TTacheTest>(nullptr, true, false));
  Possede<TTacheTest> b(Construire<TTacheTest>(nullptr, true, false));
  Possede<TTacheTest> pasDue(Construire<TTacheTest>(nullptr, true, false));
  for (TTacheTest* t : {a.get(), b.get()}) {
    t->SetDateDebut(T0);
    t->SetActif(true);
  }
  pasDue->SetDateDebut(TDateTime(T0.Valeur + 1.0));
  pasDue->SetActif(true);
  a->ErreurARendre = Construire<TErreur>(u"A en échec");
  b->ErreurARendre = Construire<TErreur>(u"B en échec");
  FBoucle.Avancer(1000);

  TServiceTachesPlanifiees* service = TSingletonTachesPlanifiees::GetService(false);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetNom(), u"TSingletonTachesPlanifiees");
  EXPECT_TRUE(service->GetServiceActif());
  IPtr<IErreur> erreur;
  service->Invoquer(erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"Erreur de TServiceTachesPlanifiees");
  const auto sous = erreur->GetResultats();
  ASSERT_EQ(sous.Length(), 2);
  EXPECT_EQ(sous[0]->GetMessage(), u"A en échec");
  EXPECT_EQ(sous[1]->GetMessage(), u"B en échec");
  EXPECT_TRUE(pasDue->Moments.empty());
  // Nothing due any more: no error at all.
  service->Invoquer(erreur);
  EXPECT_FALSE(erreur);
}

TEST_F(TachePlanifieeTest, ServiceTakesOnlyTasksAndLosesThemWhenTheyGo) {
  Possede<TTacheTest> tache(Construire<TTacheTest>(nullptr, true, false));
  TTacheTest* adresse = tache.get();
  EXPECT_GE(TSingletonTachesPlanifiees::Chercher(adresse), 0);
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(adresse)) << "already there";
  Possede<TObject> autre(Construire<TObject>());
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(autre.get()));
  EXPECT_FALSE(TSingletonTachesPlanifiees::Enlever(autre.get()));
  tache.reset();
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(adresse), -1);
}

TEST_F(TachePlanifieeTest, EachThreadHasItsOwnListOfTasks) {
  Possede<TTacheTest> ici(Construire<TTacheTest>(nullptr, true, false));
  Integer positionLaBas = -2, positionIciVueDeLaBas = -2;
  std::thread autre([&] {
    Possede<TTacheTest> labas(Construire<TTacheTest>(nullptr, true, false));
    positionLaBas = TSingletonTachesPlanifiees::Chercher(labas.get());
    positionIciVueDeLaBas = TSingletonTachesPlanifiees::Chercher(ici.get());
  });
  autre.join();
  EXPECT_EQ(positionLaBas, 0);
  EXPECT_EQ(positionIciVueDeLaBas, -1);
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(ici.get()), 0);
}

TEST_F(TachePlanifieeTest, ANewServiceNeverServesTheListsOfAnEarlierOne) {
  Possede<TTacheTest> tache(Construire<TTacheTest>(nullptr, true, false));
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(tache.get()), 0);
  TSingletonTachesPlanifiees::Finaliser();
  Possede<TTacheTest> suivante(Construire<TTacheTest>(nullptr, true, false));
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(tache.get()), -1);
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(suivante.get()), 0);
}

TEST_F(TachePlanifieeTest, OwnTimerTickFiresTheErrorEventWithTheTaskAndTheError) {
  auto* tache = Construire<TTacheTest>(nullptr, false, true);
  IPtr<ITachePlanifiee> tenue(tache);
  tache->ErreurARendre = Construire<TErreur>(u"échec");
  struct TRecepteur {
    void Surveiller(ITachePlanifiee* ATache, IErreur* AErreur) {
      Tache = ATache;
      Message = AErreur->GetMessage();
    }
    ITachePlanifiee* Tache = nullptr;
    String Message;
  } recepteur;
  tache->EvenementErreur().Add(
      TErreurTachePlanifiee(&recepteur, &TRecepteur::Surveiller));
  tache->SetExecutionImmediate(true);
  FBoucle.Avancer(1050);
  EXPECT_TRUE(MemeObjet(recepteur.Tache, tenue.get()));
  EXPECT_EQ(recepteur.Message, u"échec");
}

TEST_F(TachePlanifieeTest, NextExecutionIsKnownOnlyForAnActiveTaskOnItsOwnTimer) {
  Possede<TTacheTest> geree(Construire<TTacheTest>(nullptr, true, false));
  geree->SetDateDebut(T0);
  geree->SetActif(true);
  TDateTime date(1.0);
  EXPECT_FALSE(geree->GetProchaineExecution(true, date));
  EXPECT_EQ(date.Valeur, 0.0);

  Possede<TTacheTest> propre(Construire<TTacheTest>(nullptr, false, false));
  propre->SetPeriode(TypeDuree::CreerDepuisValeur(1.0));
  propre->SetDateDebut(T0);
  EXPECT_FALSE(propre->GetProchaineExecution(true, date)) << "inactive";
  propre->SetActif(true);
  FBoucle.DefinirHeure(TDateTime(T0.Valeur + 2.25));
  ASSERT_TRUE(propre->GetProchaineExecution(false, date));
  EXPECT_DOUBLE_EQ(date.Valeur, T0.Valeur);
  ASSERT_TRUE(propre->GetProchaineExecution(true, date));
  EXPECT_DOUBLE_EQ(date.Valeur, T0.Valeur + 3.0);
}

}  // namespace
