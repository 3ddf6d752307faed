#include "engine/base/ServiceVerifiables.h"

#include <gtest/gtest.h>

#include <thread>

#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/values/Erreur.h"

namespace ql {

// A verifiable object that answers a given error and remembers the options it was given.
class TVerifiableService : public TCustomVerifiable {
  QL_CLASS(TVerifiableService, TCustomVerifiable)

 public:
  explicit TVerifiableService(String AMessage = String()) : TCustomVerifiable(true), FMessage(std::move(AMessage)) {}
  void Verifier(TypeOptionsVerification AOptions, IPtr<IErreur>& AErreur) override {
    ++Appels;
    OptionsRecues = AOptions;
    AErreur = FMessage.empty() ? nullptr : IPtr<IErreur>(Construire<TErreur>(FMessage));
  }
  Integer Appels = 0;
  TypeOptionsVerification OptionsRecues{TypeOptionVerification::OV_AvecMessage};

 private:
  String FMessage;
};

class TNonVerifiable : public TObjetInterfacable {
  QL_CLASS(TNonVerifiable, TObjetInterfacable)

 public:
  TNonVerifiable() : TObjetInterfacable(true) {}
};

class TJournauxEssai : public TObjetInterfacable, public IJournauxEvenements {
  QL_CLASS(TJournauxEssai, TObjetInterfacable)

 public:
  TJournauxEssai() : TObjetInterfacable(true) {}
  void Initialiser() override {}
  void Ajouter(const String&, const String&, Cardinal, const String&, const String&) override {}
  void DeclarerCategorie(const String&, const String&, Cardinal, Cardinal, bool,
                         const String&) override {}
  void SetNiveau(const String&, Cardinal) override {}
  void SetActif(TypeGenreJournalEvenement, bool) override {}
  IPtr<IJournalEvenements> GetJournal(TypeGenreJournalEvenement) override { return nullptr; }
  void GetNomFichier(TypeGenreJournalEvenement, String& ANom) override { ANom.clear(); }
  TStream* GetFlux(TypeGenreJournalEvenement) override { return nullptr; }
  void Afficher(TypeGenreJournalEvenement) override {}
};

}  // namespace ql

using namespace ql;

namespace {

class ServiceVerifiablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceVerifiables::DefinirGestionnaireEvenements(&gestionnaire);
    ServiceVerifiables::EvenementErreurVerification(gestionnaire)
        .Add(TErreurVerificationEvent(this, &ServiceVerifiablesTest::SurErreur));
    service = IPtr<IServiceOrvane>(Construire<TServiceVerifiables>(u"Essai"));
    verifiables = dynamic_cast<TServiceVerifiables*>(service.get());
  }
  void TearDown() override { ServiceVerifiables::DefinirGestionnaireEvenements(nullptr); }
  void SurErreur(IErreur* AErreur) { erreursSignalees.push_back(IPtr<IErreur>(AErreur)); }

  TMulticastEventsManager gestionnaire;
  IPtr<IServiceOrvane> service;
  TServiceVerifiables* verifiables = nullptr;
  std::vector<IPtr<IErreur>> erreursSignalees;
};

TEST_F(ServiceVerifiablesTest, SeulsLesVerifiablesSontEnregistres) {
  IPtr<IInterface> autre(Construire<TNonVerifiable>());
  EXPECT_FALSE(verifiables->Ajouter(autre.get()));
  EXPECT_TRUE(verifiables->Interfaces().empty());
  IPtr<IVerifiable> v(Construire<TVerifiableService>());
  EXPECT_TRUE(verifiables->Ajouter(v.get()));
  EXPECT_FALSE(verifiables->Ajouter(v.get()));  // already there
  EXPECT_EQ(verifiables->Interfaces().size(), 1u);
  EXPECT_FALSE(verifiables->Enlever(autre.get()));
  EXPECT_TRUE(verifiables->Enlever(v.get()));
  EXPECT_FALSE(verifiables->Enlever(v.get()));
  EXPECT_TRUE(verifiables->Interfaces().empty());
}

TEST_F(ServiceVerifiablesTest, VerificationSansErreurNeSignaleRien) {
  auto* v = Construire<TVerifiableService>();
  IPtr<IVerifiable> garde(v);
  verifiables->Ajouter(v);
  IPtr<IErreur> erreur(Construire<TErreur>(u"ancienne"));
  verifiables->Verifier(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(v->Appels, 1);
  EXPECT_TRUE(v->OptionsRecues.Empty());  // verified with no options
  EXPECT_TRUE(erreursSignalees.empty());
}

TEST_F(ServiceVerifiablesTest, ErreursRassembleesEtSignaleesUneFois) {
  auto* a = Construire<TVerifiableService>(u"Erreur A");
  auto* sans = Construire<TVerifiableService>();
  auto* b = Construire<TVerifiableService>(u"Erreur B");
  IPtr<IVerifiable> ga(a), gs(sans), gb(b);
  for (IVerifiable* v : {ga.get(), gs.get(), gb.get()}) verifiables->Ajouter(v);
  IPtr<IErreur> erreur;
  verifiables->Verifier(erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), u"TServiceVerifiables.Verifier");
  ASSERT_EQ(erreur->NombreResultats(), 2);
  EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(), u"Erreur A");
  EXPECT_EQ(erreur->GetResultats()[1]->GetMessage(), u"Erreur B");
  ASSERT_EQ(erreursSignalees.size(), 1u);
  EXPECT_TRUE(MemeObjet(erreursSignalees[0].get(), erreur.get()));

  // Invoked as a service: the same work.
  service->Invoquer(erreur);
  EXPECT_EQ(erreursSignalees.size(), 2u);
  EXPECT_EQ(a->Appels, 2);
}

TEST_F(ServiceVerifiablesTest, EnregistrementsParThread) {
  IPtr<IVerifiable> principal(Construire<TVerifiableService>(u"principal"));
  verifiables->Ajouter(principal.get());
  std::size_t vusParLAutre = 99;
  String messageAutre;
  std::thread autre([&] {
    vusParLAutre = verifiables->Interfaces().size();
    IPtr<IVerifiable> local(Construire<TVerifiableService>(u"local"));
    verifiables->Ajouter(local.get());
    IPtr<IErreur> erreur;
    verifiables->Verifier(erreur);
    messageAutre = erreur->GetResultats()[0]->GetMessage();
    verifiables->Enlever(local.get());
  });
  autre.join();
  EXPECT_EQ(vusParLAutre, 0u);
  EXPECT_EQ(messageAutre, u"local");
  IPtr<IErreur> erreur;
  verifiables->Verifier(erreur);
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(), u"principal");
  // The event ran on each verifying thread.
  EXPECT_EQ(erreursSignalees.size(), 2u);
}

TEST_F(ServiceVerifiablesTest, SingletonEnregistreParmiLesServicesDeLApplication) {
  TSingletonVerifiables::Finaliser();
  IPtr<IServiceOrvane> s;
  TSingletonVerifiables::GetService(s);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetNom(), u"TSingletonVerifiables");
  EXPECT_FALSE(s->GetServiceActif());
  IPtr<IServiceOrvane> meme;
  TSingletonVerifiables::GetService(meme);
  EXPECT_TRUE(MemeObjet(s.get(), meme.get()));

  auto* v = Construire<TVerifiableService>(u"Singleton");
  IPtr<IVerifiable> garde(v);
  TSingletonVerifiables::Service()->Ajouter(v);
  // Inactive: the idle invocation skips it.
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(v->Appels, 0);
  TSingletonVerifiables::SetServiceActif(true);
  EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
  TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
  EXPECT_EQ(v->Appels, 1);
  EXPECT_EQ(erreursSignalees.size(), 1u);
  TSingletonVerifiables::Service()->Enlever(v);

  // Finalised: out of the application's services; a later request makes a new one.
  TSingletonVerifiables::Finaliser();
  EXPECT_FALSE(TServicesApplication::Enlever(s.get()));
  IPtr<IServiceOrvane> nouveau;
  TSingletonVerifiables::GetService(nouveau);
  EXPECT_FALSE(MemeObjet(s.get(), nouveau.get()));
  TSingletonVerifiables::Finaliser();
}

TEST(JournauxEvenements, TrouvesDansLeRegistreDesExtensions) {
  IPtr<IJournauxEvenements> journaux;
  ServiceVerifiables::GetJournauxEvenements(journaux);
  EXPECT_FALSE(journaux);
  IPtr<IJournauxEvenements> enregistres(Construire<TJournauxEssai>());
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, enregistres.get());
  ServiceVerifiables::GetJournauxEvenements(journaux);
  EXPECT_TRUE(MemeObjet(journaux.get(), enregistres.get()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

}  // namespace
