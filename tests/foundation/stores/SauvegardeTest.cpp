#include "foundation/stores/Sauvegarde.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/values/Erreur.h"
#include "foundation/stores/ServiceTachesPlanifiees.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace {

class TSauvegardableTest : public TObjetInterfacable, public virtual ISauvegardable {
  QL_CLASS(TSauvegardableTest, TObjetInterfacable)

 public:
  explicit TSauvegardableTest(String ANom) : TObjetInterfacable(true), Nom(std::move(ANom)) {}

  void SignalerErreur(const String& AMessage) override { Signalees.push_back(AMessage); }
  void Sauvegarder(IPtr<IErreur>& AErreur) override {
    ++Sauvegardes;
    if (Lever) throw Exception(u"disque plein");
    if (EnEchec) AErreur = Construire<TErreur>(Nom + u" non sauvegardé");
  }

  String Nom;
  int Sauvegardes = 0;
  bool EnEchec = false;
  bool Lever = false;
  std::vector<String> Signalees;
};

class TTacheSauvegardeTest : public TTacheSauvegarde {
  QL_CLASS(TTacheSauvegardeTest, TTacheSauvegarde)

 public:
  using TTacheSauvegarde::TTacheSauvegarde;

  bool PeutSauvegarder() override { return Possible; }
  void SurErreursSauvegarde(IErreur* AErreur) override { Erreurs.emplace_back(AErreur); }
  void SurErreur(Exception& AException) override { Exceptions.push_back(AException.Message()); }

  bool Possible = true;
  std::vector<IPtr<IErreur>> Erreurs;
  std::vector<String> Exceptions;
};

class SauvegardeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrecedente = BoucleEvenements::Definir(&FBoucle);
    FBoucle.DefinirHeure(EncodeDateTime(2026, 3, 2, 8, 0, 0, 0));
  }
  void TearDown() override {
    TSingletonTachesPlanifiees::Finaliser();
    BoucleEvenements::Definir(FPrecedente);
  }
  // A save task on its own timers, due one second from now.
  Possede<TTacheSauvegardeTest> CreerTache(bool AGereParService = false) {
    Possede<TTacheSauvegardeTest> t(
        Construire<TTacheSauvegardeTest>(nullptr, AGereParService, false));
    t->SetExecutionImmediate(true);
    return t;
  }

  TBoucleEvenementsManuelle FBoucle;
  TBoucleEvenements* FPrecedente = nullptr;
};

TEST_F(SauvegardeTest, EmptyListHasNothingToSaveButARunStillCounts) {
  auto tache = CreerTache();
  EXPECT_FALSE(tache->ASauvegarder());
  FBoucle.Avancer(1050);
  EXPECT_EQ(tache->NombreSauvegardes(), 1);
  EXPECT_TRUE(tache->Erreurs.empty());
}

TEST_F(SauvegardeTest, EveryObjectSavesOnceAndTheirErrorsComeUnderOneHeading) {
  auto tache = CreerTache();
  const IPtr<TSauvegardableTest> a(Construire<TSauvegardableTest>(u"A"));
  const IPtr<TSauvegardableTest> b(Construire<TSauvegardableTest>(u"B"));
  const IPtr<TSauvegardableTest> c(Construire<TSauvegardableTest>(u"C"));
  EXPECT_TRUE(tache->Ajouter(a.get()));
  EXPECT_TRUE(tache->Ajouter(b.get()));
  EXPECT_TRUE(tache->Ajouter(c.get()));
  EXPECT_FALSE(tache->Ajouter(b.get())) << "once only";
  EXPECT_TRUE(tache->ASauvegarder());
  a->EnEchec = true;
  c->EnEchec = true;
  FBoucle.Avancer(1050);
  EXPECT_EQ(a->Sauvegardes + b->Sauvegardes + c->Sauvegardes, 3);
  ASSERT_EQ(tache->Erreurs.size(), 1u);
  EXPECT_EQ(tache->Erreurs[0]->GetMessage(), u"Erreur de Sauvegarde");
  const auto sous = tache->Erreurs[0]->GetResultats();
  ASSERT_EQ(sous.Length(), 2);
  EXPECT_EQ(sous[0]->GetMessage(), u"A non sauvegardé");
  EXPECT_EQ(sous[1]->GetMessage(), u"C non sauvegardé");
}

TEST_F(SauvegardeTest, AnObjectsExceptionIsSignalledToItAndPassesOn) {
  auto tache = CreerTache();
  const IPtr<TSauvegardableTest> a(Construire<TSauvegardableTest>(u"A"));
  const IPtr<TSauvegardableTest> b(Construire<TSauvegardableTest>(u"B"));
  tache->Ajouter(a.get());
  tache->Ajouter(b.get());
  a->Lever = true;
  IPtr<IErreur> erreur;
  EXPECT_THROW(tache->Executer(erreur), Exception);
  EXPECT_EQ(a->Signalees, std::vector<String>{u"disque plein"});
  EXPECT_EQ(b->Sauvegardes, 0);
  // On a scheduled run the task's own handler receives it.
  FBoucle.Avancer(1050);
  EXPECT_EQ(tache->Exceptions, std::vector<String>{u"disque plein"});
}

TEST_F(SauvegardeTest, WhileSavingIsImpossibleItRetriesEveryTenSeconds) {
  auto tache = CreerTache();
  const IPtr<TSauvegardableTest> a(Construire<TSauvegardableTest>(u"A"));
  tache->Ajouter(a.get());
  tache->Possible = false;
  FBoucle.Avancer(1050);
  EXPECT_EQ(tache->NombreSauvegardes(), 0);
  EXPECT_TRUE(tache->ReessaiEnAttente());
  EXPECT_EQ(FBoucle.Intervalles(), std::vector<Cardinal>{10000});
  FBoucle.Avancer(20000);
  EXPECT_EQ(a->Sauvegardes, 0);
  tache->Possible = true;
  FBoucle.Avancer(10000);
  EXPECT_EQ(a->Sauvegardes, 1);
  EXPECT_EQ(tache->NombreSauvegardes(), 1);
  EXPECT_FALSE(tache->ReessaiEnAttente());
  EXPECT_TRUE(FBoucle.Intervalles().empty());
}

TEST_F(SauvegardeTest, APendingRetryCanBeSavedAtOnceOrCancelled) {
  auto tache = CreerTache();
  const IPtr<TSauvegardableTest> a(Construire<TSauvegardableTest>(u"A"));
  tache->Ajouter(a.get());
  tache->SauvegarderSiNecessaire();
  EXPECT_EQ(a->Sauvegardes, 0) << "nothing pending";
  tache->Possible = false;
  FBoucle.Avancer(1050);
  tache->Possible = true;
  tache->SauvegarderSiNecessaire();
  EXPECT_EQ(a->Sauvegardes, 1);

  tache->Possible = false;
  tache->SetExecutionImmediate(true);
  FBoucle.Avancer(1050);
  EXPECT_TRUE(tache->ReessaiEnAttente());
  tache->SetActif(false);
  EXPECT_FALSE(tache->ReessaiEnAttente());
  EXPECT_TRUE(FBoucle.Intervalles().empty());
}

TEST_F(SauvegardeTest, TaskManagedByTheServiceSavesAtIdleTime) {
  auto tache = CreerTache(true);
  const IPtr<TSauvegardableTest> a(Construire<TSauvegardableTest>(u"A"));
  tache->Ajouter(a.get());
  EXPECT_TRUE(FBoucle.Intervalles().empty()) << "no timers of its own";
  FBoucle.Avancer(1000);
  FBoucle.Inactivite();
  EXPECT_EQ(a->Sauvegardes, 1);
  EXPECT_FALSE(tache->GetActif());
  // Through the interface the service sees.
  const IPtr<ITachePlanifieeSauvegarde> vue = QueryAs<ITachePlanifieeSauvegarde>(
      static_cast<ITachePlanifiee*>(tache.get()));
  ASSERT_TRUE(vue);
  EXPECT_TRUE(vue->ASauvegarder());
}

}  // namespace
