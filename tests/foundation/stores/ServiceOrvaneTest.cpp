#include "foundation/stores/ServiceOrvane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <set>
#include <thread>
#include <vector>

#include "foundation/values/Erreur.h"

namespace ServiceOrvaneTests {

using namespace ql;

// A service that records its invocations in a shared journal and can invoke itself again.
class TServiceEssai : public TServiceObjets {
  QL_CLASS(TServiceEssai, TServiceObjets)

 public:
  TServiceEssai(String ANom, std::vector<String>& AJournal, TStockageObjetsParThread* AStockage = nullptr)
      : TServiceObjets(std::move(ANom), AStockage), FJournal(AJournal) {}

  // Gives the service a per-thread storage of its own, freed with it.
  TServiceEssai* AvecStockagePropre() {
    FStockage = Construire<TStockageObjetsParThread>(this);
    return this;
  }

  bool Reentrer = false;
  String ErreurARendre;
  Integer Executions = 0;

 protected:
  void Executer(IPtr<IErreur>& AErreur) override {
    ++Executions;
    FJournal.push_back(FNom);
    if (Reentrer) {
      IPtr<IErreur> interne(Construire<TErreur>(u"a remplacer"));
      Invoquer(interne);
      if (!interne) FJournal.push_back(u"imbrique sans effet");
    }
    if (!ErreurARendre.empty()) AErreur = IPtr<IErreur>(Construire<TErreur>(ErreurARendre));
  }

 private:
  std::vector<String>& FJournal;
};

// An interfaced object that counts the live instances.
class TCompte : public TObjetInterfacable {
  QL_CLASS(TCompte, TObjetInterfacable)

 public:
  explicit TCompte(std::atomic<int>& AVivants, bool ALiberationAuto = true)
      : TObjetInterfacable(ALiberationAuto), FVivants(AVivants) {
    ++FVivants;
  }
  ~TCompte() override { --FVivants; }

 private:
  std::atomic<int>& FVivants;
};

class TServiceInterfacesEssai : public TServiceInterfaces {
  QL_CLASS(TServiceInterfacesEssai, TServiceInterfaces)

 public:
  using TServiceInterfaces::TServiceInterfaces;
  Integer Vus = 0;

 protected:
  void Executer(IPtr<IErreur>&) override { Vus = static_cast<Integer>(Liste().size()); }
};

struct TEcouteur {
  void SurActivation(IServiceOrvane* AService) { Activations.push_back(AService->GetServiceActif()); }
  void SurErreur(IServiceOrvane*, IErreur* AErreur) { Erreurs.push_back(AErreur->GetMessage()); }
  std::vector<bool> Activations;
  std::vector<String> Erreurs;
};

class ServiceOrvaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServicesApplication::EvenementActivation().Add(TActivationServiceEvent(&ecouteur, &TEcouteur::SurActivation));
    ServicesApplication::EvenementErreur().Add(TErreurServiceEvent(&ecouteur, &TEcouteur::SurErreur));
  }
  void TearDown() override {
    for (auto* s : enregistres) TServicesApplication::Enlever(s);
    ServicesApplication::EvenementActivation().Remove(TActivationServiceEvent(&ecouteur, &TEcouteur::SurActivation));
    ServicesApplication::EvenementErreur().Remove(TErreurServiceEvent(&ecouteur, &TEcouteur::SurErreur));
  }
  IPtr<IServiceOrvane> Nouveau(const String& ANom) {
    auto stockage = Construire<TStockageObjetsParThread>(nullptr);
    stockages.emplace_back(stockage);
    IPtr<IServiceOrvane> s(Construire<TServiceEssai>(ANom, journal, stockage));
    services.push_back(s);
    enregistres.push_back(s.get());
    return s;
  }

  TEcouteur ecouteur;
  std::vector<String> journal;
  std::vector<Possede<TStockageObjetsParThread>> stockages;
  std::vector<IPtr<IServiceOrvane>> services;
  std::vector<IServiceOrvane*> enregistres;
};

TEST_F(ServiceOrvaneTest, RegistryInvokesActiveServicesByPriorityThenRegistrationOrder) {
  const auto c = Nouveau(u"C3"), a = Nouveau(u"A1"), b = Nouveau(u"B1"), inactif = Nouveau(u"I2"),
             idle = Nouveau(u"Idle");
  EXPECT_TRUE(TServicesApplication::Ajouter(c.get(), TServicesApplication::S_Defaut, true, TServicesApplication::PS_3));
  EXPECT_TRUE(TServicesApplication::Ajouter(a.get(), TServicesApplication::S_Defaut, true, TServicesApplication::PS_1));
  EXPECT_TRUE(TServicesApplication::Ajouter(inactif.get(), TServicesApplication::S_Defaut, false, TServicesApplication::PS_2));
  EXPECT_TRUE(TServicesApplication::Ajouter(b.get(), TServicesApplication::S_OnIdle, true, TServicesApplication::PS_1));
  EXPECT_TRUE(TServicesApplication::Ajouter(idle.get(), TServicesApplication::S_OnIdle, true, TServicesApplication::PS_2));
  // Moved from the idle kind to the default kind, after A1: not new.
  EXPECT_FALSE(TServicesApplication::Ajouter(b.get(), TServicesApplication::S_Defaut, false, TServicesApplication::PS_1));

  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(journal, (std::vector<String>{u"A1", u"B1", u"C3"}));
  journal.clear();
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
  EXPECT_EQ(journal, (std::vector<String>{u"Idle"}));

  // Stopped: every service inactive, still registered.
  TServicesApplication::Arreter();
  journal.clear();
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(a->GetServiceActif());
  EXPECT_TRUE(TServicesApplication::Enlever(a.get()));
  EXPECT_FALSE(TServicesApplication::Enlever(a.get()));
}

TEST_F(ServiceOrvaneTest, InvocationOnceNestedAndErrors) {
  const auto s = Nouveau(u"S");
  auto* essai = dynamic_cast<TServiceEssai*>(s.get());
  s->SetServiceActif(true);
  s->SetServiceActif(true);  // no change, no event
  EXPECT_EQ(ecouteur.Activations, (std::vector<bool>{true}));

  // A nested invocation does nothing and answers no error.
  essai->Reentrer = true;
  IPtr<IErreur> erreur;
  s->Invoquer(erreur);
  EXPECT_EQ(journal, (std::vector<String>{u"S", u"imbrique sans effet"}));
  EXPECT_EQ(essai->Executions, 1);

  // The error goes back to the caller and through the event.
  essai->Reentrer = false;
  essai->ErreurARendre = u"panne";
  s->Invoquer(erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"panne");
  EXPECT_EQ(ecouteur.Erreurs, (std::vector<String>{u"panne"}));

  // Invoked once: inactive afterwards, then skipped by the registry.
  essai->ErreurARendre.clear();
  s->SetInvoquerUneSeuleFois(true);
  TServicesApplication::Ajouter(s.get(), TServicesApplication::S_Defaut, false, TServicesApplication::PS_1);
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_FALSE(s->GetServiceActif());
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(essai->Executions, 3);
  EXPECT_EQ(ecouteur.Activations, (std::vector<bool>{true, false}));
}

TEST(StockageParThread, EachThreadHasItsOwnContainerEvenWhenAllAskAtOnce) {
  Possede<TStockageInterfacesParThread> stockage(Construire<TStockageInterfacesParThread>(nullptr));
  TListeInterfaces* principal = &stockage->GetDonnees();
  EXPECT_EQ(&stockage->GetDonnees(), principal);

  constexpr int n = 8;
  std::latch depart(n), fin(n + 1);
  std::vector<TListeInterfaces*> vus(n), revus(n);
  std::vector<std::thread> threads;
  for (int i = 0; i < n; ++i)
    threads.emplace_back([&, i] {
      depart.arrive_and_wait();
      vus[i] = &stockage->GetDonnees();
      revus[i] = &stockage->GetDonnees();
      fin.arrive_and_wait();  // all alive while the main thread looks
    });
  // Every thread is still running here: none of them has ended.
  while (stockage->NombreThreads() < n + 1) std::this_thread::yield();
  stockage->Nettoyer();
  EXPECT_EQ(stockage->NombreThreads(), n + 1);
  fin.arrive_and_wait();
  for (auto& t : threads) t.join();

  std::set<TListeInterfaces*> distincts(vus.begin(), vus.end());
  distincts.insert(principal);
  EXPECT_EQ(distincts.size(), std::size_t(n + 1));
  EXPECT_EQ(vus, revus);
  // Ended: their containers go at the next cleaning, the calling thread's stays.
  stockage->Nettoyer();
  EXPECT_EQ(stockage->NombreThreads(), 1);
  EXPECT_EQ(&stockage->GetDonnees(), principal);
}

TEST(StockageParThread, AnEndedThreadsInterfacesAreReleasedByTheNextInvocation) {
  std::atomic<int> vivants = 0;
  auto* stockage = Construire<TStockageInterfacesParThread>(nullptr);
  IPtr<IServiceOrvane> service(Construire<TServiceInterfacesEssai>(u"Interfaces", stockage));
  auto* essai = dynamic_cast<TServiceInterfacesEssai*>(service.get());
  std::thread([&] {
    for (int i = 0; i < 2; ++i) {
      const IPtr<IInterface> objet(Construire<TCompte>(vivants));
      EXPECT_TRUE(essai->Ajouter(objet.get()));
    }
  }).join();
  EXPECT_EQ(vivants, 2);
  EXPECT_EQ(stockage->NombreThreads(), 1);
  IPtr<IErreur> erreur;
  service->Invoquer(erreur);
  EXPECT_EQ(vivants, 0);
  EXPECT_EQ(essai->Vus, 0);  // the invoking thread's own list
  EXPECT_EQ(stockage->NombreThreads(), 1);
  service = nullptr;
  Possede<TStockageInterfacesParThread> libere(stockage);  // not owned by the service
}

TEST(StockageParThread, OwningObjectStorageAdoptsTheObjectsOfEndedThreads) {
  std::atomic<int> vivants = 0;
  Possede<TStockageObjetsParThread> stockage(Construire<TStockageObjetsParThread>(nullptr, true));
  TCompte* commun = Construire<TCompte>(vivants, false);
  stockage->GetDonnees().push_back(commun);
  std::thread([&] {
    auto& liste = stockage->GetDonnees();
    liste.push_back(Construire<TCompte>(vivants, false));
    liste.push_back(commun);  // already in the cleaning thread's list: taken once
  }).join();
  stockage->Nettoyer();
  EXPECT_EQ(vivants, 2);
  EXPECT_EQ(stockage->GetDonnees().size(), 2u);
  EXPECT_EQ(stockage->NombreThreads(), 1);
  stockage.reset();
  EXPECT_EQ(vivants, 0);
}

TEST(StockageParThread, NotOwningObjectStorageDropsTheListsOnly) {
  std::atomic<int> vivants = 0;
  Possede<TStockageObjetsParThread> stockage(Construire<TStockageObjetsParThread>(nullptr, false));
  Possede<TCompte> objet(Construire<TCompte>(vivants, false));
  std::thread([&] { stockage->GetDonnees().push_back(objet.get()); }).join();
  stockage->Nettoyer();
  EXPECT_EQ(vivants, 1);
  EXPECT_TRUE(stockage->GetDonnees().empty());
}

TEST(StockageParThread, DestroyedStorageLeavesARunningThreadsObjectsAlone) {
  std::atomic<int> vivants = 0;
  auto* stockage = Construire<TStockageObjetsParThread>(nullptr, true);
  stockage->GetDonnees().push_back(Construire<TCompte>(vivants, false));
  TObject* sien = nullptr;
  std::latch pret(2), libere(2);
  std::thread autre([&] {
    sien = Construire<TCompte>(vivants, false);
    stockage->GetDonnees().push_back(sien);
    pret.arrive_and_wait();
    libere.arrive_and_wait();
    TObject::Free(sien);  // still its own
  });
  pret.arrive_and_wait();
  TObject::Free(stockage);
  EXPECT_EQ(vivants, 1);  // the calling thread's object went, the running thread's stayed
  libere.arrive_and_wait();
  autre.join();
  EXPECT_EQ(vivants, 0);
}

TEST(ServiceInterfaces, WithoutStorageOneListOwnedByTheService) {
  std::atomic<int> vivants = 0;
  IPtr<IServiceInterfaces> service(Construire<TServiceInterfacesEssai>(u"Unique"));
  auto* essai = dynamic_cast<TServiceInterfacesEssai*>(service.get());
  IPtr<IInterface> tenu(Construire<TCompte>(vivants));
  IInterface* objet = tenu.get();
  EXPECT_FALSE(service->Ajouter(nullptr));
  EXPECT_TRUE(service->Ajouter(objet));
  EXPECT_FALSE(service->Ajouter(objet));
  bool vuAilleurs = false;
  std::thread([&] { vuAilleurs = essai->Chercher(objet) == 0; }).join();
  EXPECT_TRUE(vuAilleurs);
  EXPECT_TRUE(service->Enlever(objet));
  EXPECT_FALSE(service->Enlever(objet));
  tenu = nullptr;
  EXPECT_EQ(vivants, 0);
}

// A singleton over an object service, counting the services it made.
std::atomic<int> ServicesCrees = 0;

class TSingletonEssai : public TSingletonServiceObjetsDe<TSingletonEssai> {
  QL_CLASSE_STATIQUE(TSingletonEssai, TSingletonServiceObjets)

 public:
  static TServiceObjets* GetService(bool ACreer) {
    return Instance().Obtenir(
        ACreer,
        [] {
          ++ServicesCrees;
          static std::vector<String> journal;
          return Construire<TServiceEssai>(u"TSingletonEssai", journal)->AvecStockagePropre();
        },
        TServicesApplication::PS_2, false);
  }
  static void Finaliser() { Instance().Liberer(); }

 private:
  static TInstanceService<TServiceObjets>& Instance() {
    static TInstanceService<TServiceObjets> i;
    return i;
  }
};

TEST(SingletonService, QuestionsDoNotCreateTheServiceButActivationAndAddingDo) {
  ServicesCrees = 0;
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  EXPECT_FALSE(TSingletonEssai::GetInvoquerUneSeuleFois());
  TSingletonEssai::SetServiceActif(false);
  TSingletonEssai::SetInvoquerUneSeuleFois(false);
  Possede<TObject> objet(Construire<TObject>());
  EXPECT_FALSE(TSingletonEssai::Enlever(objet.get()));
  EXPECT_EQ(TSingletonEssai::Chercher(objet.get()), -1);
  EXPECT_EQ(ServicesCrees, 0);
  EXPECT_EQ(TSingletonEssai::GetService(false), nullptr);

  EXPECT_TRUE(TSingletonEssai::Ajouter(objet.get()));
  EXPECT_EQ(ServicesCrees, 1);
  EXPECT_EQ(TSingletonEssai::GetNom(), u"TSingletonEssai");
  EXPECT_EQ(TSingletonEssai::Chercher(objet.get()), 0);
  TSingletonEssai::SetServiceActif(true);
  EXPECT_TRUE(TSingletonEssai::GetServiceActif());
  // Registered with the application's services when it was made.
  EXPECT_TRUE(TServicesApplication::Enlever(TSingletonEssai::GetService(false)));
  TSingletonEssai::Finaliser();
  EXPECT_EQ(TSingletonEssai::GetService(false), nullptr);
}

TEST(SingletonService, ThreadsAskingAtOnceShareOneService) {
  ServicesCrees = 0;
  constexpr int n = 8;
  std::latch depart(n);
  std::vector<TServiceObjets*> vus(n);
  std::vector<Possede<TObject>> objets;
  for (int i = 0; i < n; ++i) objets.emplace_back(Construire<TObject>());
  std::vector<std::thread> threads;
  for (int i = 0; i < n; ++i)
    threads.emplace_back([&, i] {
      depart.arrive_and_wait();
      TSingletonEssai::Ajouter(objets[i].get());
      vus[i] = TSingletonEssai::GetService(false);
      // Each thread sees its own registration only.
      EXPECT_EQ(TSingletonEssai::Chercher(objets[i].get()), 0);
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(ServicesCrees, 1);
  for (auto* s : vus) EXPECT_EQ(s, vus[0]);
  TSingletonEssai::Finaliser();
}

}  // namespace ServiceOrvaneTests
