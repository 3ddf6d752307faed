#include "engine/base/ListeNetBases.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/base/NetBase.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/tables/BaseXi.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "tests/engine/BaseXiVide.h"

using namespace ql;

namespace ListeNetBasesTests {
namespace {

// A peer that records what the instantiator gives it.
class TRegistreEssai : public TObjetInterfacable, public virtual IInterlocuteur {
  QL_CLASS(TRegistreEssai, TObjetInterfacable)

 public:
  TRegistreEssai() : TObjetInterfacable(true) {}
  IPtr<IInterface> GetContexte() override { return Contexte; }
  void SetContexte(IInterface* contexte) override {
    Contexte = IPtr<IInterface>(contexte);
    ++ContextesRecus;
  }
  TListeProxiesServicesInvocables* GetListeProxiesParDefaut() override { return nullptr; }
  Integer GetNumero() override { return 1; }
  TClass GetComportement() override { return nullptr; }
  void SetComportement(TClass) override {}
  TListeProxiesServicesInvocables* GetListeProxies(const TGUID&) override { return nullptr; }
  void AjouterListeProxies(TListeProxiesServicesInvocables* liste) override {
    if (liste) Listes.push_back(liste);
  }
  void RetirerListeProxies(TListeProxiesServicesInvocables* liste) override {
    std::erase(Listes, liste);
  }

  IPtr<IInterface> Contexte;
  Integer ContextesRecus = 0;
  std::vector<TListeProxiesServicesInvocables*> Listes;
};

// A work session that opens at the first change.
class TSessionOuvrable : public TNetSessionDeTravail {
  QL_CLASS(TSessionOuvrable, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

class TInstanciateurEssai : public TCustomInstanciateurBase {
  QL_CLASS(TInstanciateurEssai, TCustomInstanciateurBase)

 public:
  explicit TInstanciateurEssai(bool avecServices = false)
      : TCustomInstanciateurBase(avecServices), Registre(Construire<TRegistreEssai>()) {}

  void Instancier(Integer numero, TBaseXi*& tables, TNetBase*& base) override {
    ++Appels;
    tables = Construire<TBaseXiVide>(numero);
    if (EchecApresTables) throw Exception(u"échec");
    base = Construire<TNetBase>(numero, ClasseSessionDeTravail<TSessionOuvrable>(), nullptr, nullptr,
                                static_cast<IPersonnalisationNetBase*>(this));
    base->SetProxiesLocaux(Construire<TListeProxiesServicesInvocables>());
  }
  IPtr<IInterlocuteur> GetRegistre() override {
    return AvecRegistre ? IPtr<IInterlocuteur>(Registre.get()) : nullptr;
  }

  Integer Appels = 0;
  bool EchecApresTables = false;
  bool AvecRegistre = true;
  IPtr<TRegistreEssai> Registre;
};

class TMajGlobalesEssai : public TMajGlobalesTablesXi {
  QL_CLASS(TMajGlobalesEssai, TMajGlobalesTablesXi)

 public:
  void DeclarerGlobales() override {
    AjouterTableauBases(Bases);
    AjouterGlobale(0, &Base0);
    AjouterGlobale(2, &Base2);
  }
  std::array<TBaseXi*, 4> Bases{};
  TBaseXi* Base0 = nullptr;
  TBaseXi* Base2 = nullptr;
};

// Records the events of a list's publisher, with what the couple held when it was published.
struct TEcouteur {
  struct Recu {
    TypeEvenementListeBase Evenement;
    TypeCoupleBaseXiNetBase Couple;
    TBaseXi* TablesDeLaBase;
  };
  void Surveiller(TPublisher*, TypeCheminEvenement chemin, void* argument) {
    const auto* couple = static_cast<const TypeCoupleBaseXiNetBase*>(argument);
    Recus.push_back({TPublisherListeBases::QuelEvenementListeBases(chemin[0]), *couple,
                     couple->NetBase ? couple->NetBase->GetBaseXi() : nullptr});
  }
  std::vector<Recu> Recus;
};

struct ListeNetBasesFixture : ::testing::Test {
  ListeNetBasesFixture() : Instanciateur(Construire<TInstanciateurEssai>()) {
    Liste.SetInstanciateurBase(Instanciateur.get());
    Liste.SetMajGlobalesTablesXi(Maj.get());
    Liste.GetPublisher().AbonnerATout(
        TypeCallbackNotification(&Ecouteur, &TEcouteur::Surveiller));
  }
  IPtr<TInstanciateurEssai> Instanciateur;
  IPtr<TMajGlobalesEssai> Maj{Construire<TMajGlobalesEssai>()};
  TEcouteur Ecouteur;
  TListeNetBases Liste;
};

}  // namespace

TEST_F(ListeNetBasesFixture, CreationOnDemandGrowsTheArrayAndPublishes) {
  TNetBase* base = Liste.GetNetBase(3);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(Liste.NombreCouples(), 4);
  EXPECT_EQ(Liste.RangLibre(), 0);
  EXPECT_EQ(Liste.RangNetBase(base), 3);
  TBaseXi* tables = Liste.GetBaseXi(3);
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(base->GetBaseXi(), tables);
  EXPECT_EQ(tables->GetNumeroBase(), 3);
  EXPECT_EQ(Maj->Bases[3], tables);
  EXPECT_EQ(Maj->Base0, nullptr);
  ASSERT_EQ(Ecouteur.Recus.size(), 1u);
  EXPECT_EQ(Ecouteur.Recus[0].Evenement, TypeEvenementListeBase::ELB_AjoutCreation);
  EXPECT_EQ(Ecouteur.Recus[0].Couple.NetBase, base);
  EXPECT_EQ(Ecouteur.Recus[0].Couple.BaseXi, tables);
  // A second request finds the couple.
  EXPECT_EQ(Liste.GetNetBase(3), base);
  EXPECT_EQ(Instanciateur->Appels, 1);
  EXPECT_EQ(Ecouteur.Recus.size(), 1u);
  // Reading never creates nor grows.
  EXPECT_EQ(Liste.GetBaseXi(10), nullptr);
  EXPECT_EQ(Liste.GetBaseXi(-1), nullptr);
  EXPECT_EQ(Liste.NombreCouples(), 4);
  EXPECT_FALSE(Liste.NetBaseAssignee(0));
  EXPECT_TRUE(Liste.NetBaseAssignee(3));
  EXPECT_FALSE(Liste.NetBaseAssignee(10));
  EXPECT_EQ(Liste.RangNetBase(nullptr), -1);
}

TEST_F(ListeNetBasesFixture, WithoutInstantiatorNothingIsCreated) {
  EXPECT_EQ(Liste.GetNetBase(1, nullptr), nullptr);
  EXPECT_EQ(Liste.NombreCouples(), 2);
  Liste.SetInstanciateurBase(nullptr);
  EXPECT_EQ(Liste.GetNetBase(0), nullptr);
  EXPECT_TRUE(Ecouteur.Recus.empty());
  EXPECT_EQ(Liste.GetNetBase(-1, Instanciateur.get()), nullptr);
  EXPECT_THROW(Liste.GetNetBasePubliee(), Exception);
}

TEST_F(ListeNetBasesFixture, FreeingPublishesFirstThenFreesAndNumbersAreNotCompacted) {
  for (Integer n = 0; n < 3; ++n) Liste.GetNetBase(n);
  TNetBase* base1 = Liste.GetNetBase(1);
  TBaseXi* tables1 = Liste.GetBaseXi(1);
  TNetBase* base2 = Liste.GetNetBase(2);
  EXPECT_EQ(Maj->Base0, Liste.GetBaseXi(0));
  EXPECT_EQ(Maj->Base2, Liste.GetBaseXi(2));
  Ecouteur.Recus.clear();

  Liste.FreeNetBase(1);
  ASSERT_EQ(Ecouteur.Recus.size(), 1u);
  EXPECT_EQ(Ecouteur.Recus[0].Evenement, TypeEvenementListeBase::ELB_Suppression);
  EXPECT_EQ(Ecouteur.Recus[0].Couple.NetBase, base1);
  EXPECT_EQ(Ecouteur.Recus[0].Couple.BaseXi, tables1);
  // Still attached to its tables when the subscribers hear of it.
  EXPECT_EQ(Ecouteur.Recus[0].TablesDeLaBase, tables1);
  EXPECT_EQ(Maj->Bases[1], nullptr);
  EXPECT_NE(Maj->Bases[0], nullptr);
  EXPECT_FALSE(Liste.NetBaseAssignee(1));
  EXPECT_EQ(Liste.GetBaseXi(1), nullptr);
  EXPECT_EQ(Liste.RangNetBase(base2), 2);
  EXPECT_EQ(Liste.RangLibre(), 1);

  // A free number: no event.
  Liste.FreeNetBase(1);
  Liste.FreeNetBase(7);
  EXPECT_EQ(Ecouteur.Recus.size(), 1u);
  // The next base takes the free number.
  Liste.GetNetBase(Liste.RangLibre());
  EXPECT_TRUE(Liste.NetBaseAssignee(1));
  EXPECT_EQ(Liste.RangLibre(), 3);
}

TEST_F(ListeNetBasesFixture, ViderFreesEverythingSilentlyAndClearsTheGlobals) {
  Liste.GetNetBase(0);
  Liste.GetNetBase(2);
  Ecouteur.Recus.clear();
  Liste.Vider();
  EXPECT_TRUE(Ecouteur.Recus.empty());
  EXPECT_EQ(Liste.NombreCouples(), 0);
  EXPECT_EQ(Maj->Base0, nullptr);
  EXPECT_EQ(Maj->Base2, nullptr);
  EXPECT_EQ(Maj->Bases[2], nullptr);
}

TEST_F(ListeNetBasesFixture, AFailingInstantiatorLeavesWhatItMade) {
  Instanciateur->EchecApresTables = true;
  EXPECT_THROW(Liste.GetNetBase(1), Exception);
  EXPECT_FALSE(Liste.NetBaseAssignee(1));
  EXPECT_NE(Liste.GetBaseXi(1), nullptr);  // half-filled; freed by Vider
  EXPECT_TRUE(Ecouteur.Recus.empty());
}

TEST_F(ListeNetBasesFixture, NamesAndStatesOfABase) {
  TNetBase* base = Liste.GetNetBase(0);
  base->SetNomFichier(u"/donnees/annee/notes.vqx");
  // Not loaded: no names.
  EXPECT_FALSE(Liste.NetBaseChargee(0));
  EXPECT_EQ(Liste.NomFichierNetBase(0), u"");
  EXPECT_EQ(Liste.RepertoireNetBase(0), u"");
  EXPECT_EQ(Liste.NomAffichageNetBase(0), u"");
  base->AjouterEtat(15);
  EXPECT_TRUE(Liste.NetBaseChargee(0));
  EXPECT_EQ(Liste.NomFichierNetBase(0), u"notes.vqx");
  EXPECT_EQ(Liste.RepertoireNetBase(0), u"/donnees/annee/");
  EXPECT_EQ(Liste.NomAffichageNetBase(0), u"notes.vqx");
  base->SetNomAffiche(u"Notes de M. Durand");
  EXPECT_EQ(Liste.NomAffichageNetBase(0), u"Notes de M. Durand");
  EXPECT_FALSE(Liste.NetBaseModifiee(0));
  base->Ouvrir();  // the work session opens at the first change
  EXPECT_TRUE(Liste.NetBaseModifiee(0));
  EXPECT_FALSE(Liste.NetBaseChargee(5));
  EXPECT_FALSE(Liste.NetBaseModifiee(5));
}

TEST(ListeNetBases, PublisherPathsAreTheEventNames) {
  EXPECT_EQ(TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase::ELB_Suppression),
            (std::vector<String>{u"ELB_Suppression"}));
  EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(u"ELB_AjoutManuel"),
            TypeEvenementListeBase::ELB_AjoutManuel);
  EXPECT_THROW(TPublisherListeBases::QuelEvenementListeBases(u"ELB_Inconnu"), EConvertError);
}

TEST(ListeNetBases, CurrentBaseAndItsStack) {
  using namespace ListeNetBases;
  const Integer avant = BaseCourante();
  ChangerBaseCourante(0);
  // Nothing saved: nothing changes.
  RestaurerBaseCourante();
  EXPECT_EQ(BaseCourante(), 0);
  SauverBaseCourante();
  ChangerBaseCourante(2);
  SauverBaseCourante();
  ChangerBaseCourante(3);
  RestaurerBaseCourante();
  EXPECT_EQ(BaseCourante(), 2);
  RestaurerBaseCourante();
  EXPECT_EQ(BaseCourante(), 0);
  ChangerBaseCourante(1);
  RestaurerBaseCourante();
  EXPECT_EQ(BaseCourante(), 1);
  // The process-wide list: no instantiator installed, nothing is created.
  EXPECT_EQ(ObtenirNetBaseCourante(), nullptr);
  EXPECT_EQ(ObtenirBaseXiCourante(), nullptr);
  EXPECT_FALSE(EstNetBaseAssignee(1));
  EXPECT_EQ(NomFichierNetBase(1), u"");
  ChangerBaseCourante(avant);
}

TEST(InstanciateurBase, PublicationOfTheMainBase) {
  IPtr<TInstanciateurEssai> inst(Construire<TInstanciateurEssai>(true));
  TListeNetBases liste;
  liste.SetInstanciateurBase(inst.get());
  TNetBase* principale = liste.GetNetBase(0);
  TNetBase* secondaire = liste.GetNetBase(1);
  EXPECT_THROW(liste.GetNetBasePubliee(), Exception);
  try {
    inst->GetNetBasePubliee();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucune base n'est publiée");
  }
  // Unpublishing when nothing is published changes nothing.
  inst->PublierNetBase(nullptr);
  EXPECT_EQ(inst->Registre->ContextesRecus, 0);

  // A secondary base is never published by the stream-reading step.
  inst->EtapeLectureFlux(secondaire);
  EXPECT_THROW(inst->GetNetBasePubliee(), Exception);
  inst->EtapeLectureFlux(principale);
  EXPECT_EQ(liste.GetNetBasePubliee(), principale);
  ASSERT_EQ(inst->Registre->Listes.size(), 1u);
  EXPECT_EQ(inst->Registre->Listes[0], principale->GetListeProxies());
  EXPECT_EQ(inst->Registre->ContextesRecus, 1);
  // Publishing it again changes nothing; another one raises.
  inst->PublierNetBase(principale);
  EXPECT_EQ(inst->Registre->ContextesRecus, 1);
  try {
    inst->PublierNetBase(secondaire);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Impossible de publier deux bases");
  }
  // Closing another base leaves the publication; closing the published one withdraws it.
  inst->EtapeFermeture(secondaire);
  EXPECT_EQ(inst->GetNetBasePubliee(), principale);
  inst->EtapeFermeture(principale);
  EXPECT_TRUE(inst->Registre->Listes.empty());
  EXPECT_EQ(inst->Registre->ContextesRecus, 2);
  EXPECT_FALSE(inst->Registre->Contexte);
  EXPECT_THROW(inst->GetNetBasePubliee(), Exception);
  EXPECT_TRUE(inst->Interroger());
  EXPECT_FALSE(inst->GetGestionnaireFichier());
}

TEST(InstanciateurBase, WithoutServicesOrRegistryOnlyThePublicationChanges) {
  IPtr<TInstanciateurEssai> inst(Construire<TInstanciateurEssai>(false));
  TListeNetBases liste;
  TNetBase* base = liste.GetNetBase(0, inst.get());
  inst->PublierNetBase(base);
  EXPECT_TRUE(inst->Registre->Listes.empty());
  EXPECT_EQ(inst->Registre->ContextesRecus, 1);
  inst->PublierNetBase(nullptr);
  inst->AvecRegistre = false;
  inst->PublierNetBase(base);
  EXPECT_EQ(inst->GetNetBasePubliee(), base);
  EXPECT_EQ(inst->Registre->ContextesRecus, 2);
  inst->PublierNetBase(nullptr);
}

}  // namespace ListeNetBasesTests
