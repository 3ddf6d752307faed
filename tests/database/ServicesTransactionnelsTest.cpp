// The frame of the write services: registration of their proxies (the registry owns them,
// registering replaces, the conditional shape keeps the first), the getter, the checks of
// modifiable and deletable records, and the transactional shapes (commit, rollback with the same
// exception raised again, result-driven end).
#include <gtest/gtest.h>

#include "database/services/ServiceKelvra.h"
#include "engine/journal/NetResultat.h"
#include "engine/tables/XiObj.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/Exception.h"
#include "tests/database/BaseParametresEssai.h"

using namespace ql;

namespace ServicesTransactionnelsTests {
using namespace ql::essai_base_parametres;

// An exception class of the test's own: what goes back to the caller must be this very class.
class EEssaiService : public Exception {
  QL_EXCEPTION(EEssaiService, Exception)

 public:
  Integer Code = 0;
};

struct IServiceEssai : virtual IInterface {
  QL_INTERFACE(IServiceEssai, "{6F0F6C9B-3E41-4C1B-9E55-0C3B8E1E4A01}")
  // Transactional: the record's value, then the set's number, then raises when asked.
  virtual void Modifier(Cardinal ANumero, Integer AValeur, Integer ANombre, bool AEchouer) = 0;
  // Transactional: changes the set, then calls another service of the registry.
  virtual void ModifierEnCascade(Cardinal ANumero, Integer AValeur, Integer ANombre) = 0;
  // Result-driven: the changes stay unless the result is an error.
  virtual void ModifierSelonResultat(Integer ANombre, IResultat* AResultat) = 0;
  // Leaves its guard without ending it.
  virtual void OublierFin(Integer ANombre) = 0;
};

struct IServiceEssaiSecond : virtual IInterface {
  QL_INTERFACE(IServiceEssaiSecond, "{6F0F6C9B-3E41-4C1B-9E55-0C3B8E1E4A02}")
  virtual void ModifierEtEchouer(Cardinal ANumero, Integer AValeur) = 0;
};

Integer ServicesVivants = 0;

class TServiceEssai : public TServiceKelvra, public IServiceEssai {
  QL_CLASS(TServiceEssai, TServiceKelvra)

 public:
  TServiceEssai(TListeProxiesServicesInvocables* r, TBaseXiParamEssai* b, TNetBase* n,
                bool conditionnel = false)
      : TServiceKelvra(r, b, n), FTables(b), FConditionnel(conditionnel) {
    ++ServicesVivants;
  }
  ~TServiceEssai() override { --ServicesVivants; }

  void Modifier(Cardinal ANumero, Integer AValeur, Integer ANombre, bool AEchouer) override {
    TGardeTransaction transaction(*this);
    EcrireValeur(ANumero, AValeur);
    FTables->Parametres->SetNombre(ANombre);
    if (AEchouer) {
      EEssaiService e(u"refus du service");
      e.Code = 42;
      throw e;
    }
    transaction.Valider();
  }
  void ModifierEnCascade(Cardinal ANumero, Integer AValeur, Integer ANombre) override {
    TGardeTransaction transaction(*this);
    FTables->Parametres->SetNombre(ANombre);
    GetService<IServiceEssaiSecond>(GetRegistre())->ModifierEtEchouer(ANumero, AValeur);
    transaction.Valider();
  }
  void ModifierSelonResultat(Integer ANombre, IResultat* AResultat) override {
    TGardeTransaction transaction(*this);
    FTables->Parametres->SetNombre(ANombre);
    transaction.TerminerSelonResultat(AResultat);
  }
  void OublierFin(Integer ANombre) override {
    TGardeTransaction transaction(*this);
    FTables->Parametres->SetNombre(ANombre);
  }

  void EcrireValeur(Cardinal ANumero, Integer AValeur) {
    VerifierArticleModifiable(FTables->Table(), ANumero);
    TypeArticleParamEssai a =
        *static_cast<const TypeArticleParamEssai*>(FTables->Table()->ContenuDe(ANumero));
    a.Valeur = AValeur;
    FTables->Table()->Modifier(ANumero, &a);
  }

 protected:
  void EnregistrerProxies() override {
    if (FConditionnel && ProxyRecense(IServiceEssai::IID)) return;
    EnregistrerProxy(IServiceEssai::IID, Construire<TProxyServiceLocal>(true),
                     TypeDeClient::Ordinaire);
  }

 private:
  TBaseXiParamEssai* FTables;
  bool FConditionnel;
};

class TServiceEssaiSecond : public TServiceKelvra, public IServiceEssaiSecond {
  QL_CLASS(TServiceEssaiSecond, TServiceKelvra)

 public:
  TServiceEssaiSecond(TListeProxiesServicesInvocables* r, TBaseXiParamEssai* b, TNetBase* n)
      : TServiceKelvra(r, b, n), FTables(b) {}

  // Nested: its own transaction rolls back its change, and the failure goes up.
  void ModifierEtEchouer(Cardinal ANumero, Integer AValeur) override {
    TGardeTransaction transaction(*this);
    TypeArticleParamEssai a =
        *static_cast<const TypeArticleParamEssai*>(FTables->Table()->ContenuDe(ANumero));
    a.Valeur = AValeur;
    FTables->Table()->Modifier(ANumero, &a);
    FTables->Parametres->SetTexte(u"imbriqué");
    throw EEssaiService(u"refus imbriqué");
  }

 protected:
  void EnregistrerProxies() override {
    EnregistrerProxy(IServiceEssaiSecond::IID, Construire<TProxyServiceLocal>(true), TypeDeClient::Tous);
  }

 private:
  TBaseXiParamEssai* FTables;
};

// A result without error that asks for a cancellation.
class TResultatAnnulationEssai : public TResultat {
  QL_CLASS(TResultatAnnulationEssai, TResultat)

 public:
  bool EstAnnulation() override { return true; }
};

class ServicesTransactionnelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetBase::DefinirVersionProgramme({{2, 5, 0, 0}, u"ESSAI"});
    IPtr<IErreur> erreur;
    B.Base->CreerNouvelleBase(D.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    Numero = B.Creer(1);
    CreerService<TServiceEssai>(Registre.get(), B.Tables.get(), B.Base.get(), false);
    CreerService<TServiceEssaiSecond>(Registre.get(), B.Tables.get(), B.Base.get());
  }
  void TearDown() override {
    Registre->Vider();
    NetBase::DefinirVersionProgramme({});
  }
  IPtr<IServiceEssai> Service() const { return GetService<IServiceEssai>(Registre.get()); }
  void VerifierEtatInitial() const {
    EXPECT_EQ(B.Valeurs(), std::vector<Integer>{1});
    EXPECT_EQ(B.Parametres()->Nombre(), 0);
    EXPECT_EQ(B.Parametres()->Texte(), u"");
    EXPECT_FALSE(B.Base->GetTransactionCourante());
  }

  DossierBase D{"services"};
  BaseParamOuverte B;
  Possede<TListeProxiesServicesInvocables> Registre{Construire<TListeProxiesServicesInvocables>()};
  Cardinal Numero = 0;
};

TEST_F(ServicesTransactionnelsTest, TheRegistryOwnsTheServicesAndHandsOutTheServiceItself) {
  EXPECT_EQ(ServicesVivants, 1);
  const IPtr<IServiceEssai> service = Service();
  ASSERT_TRUE(service);
  IPtr<IProxyServiceInvocable> proxy = Registre->GetProxy(IServiceEssai::IID);
  EXPECT_TRUE(MemeObjet(proxy->GetImplementation().get(), service.get()));
  EXPECT_EQ(proxy->GetGuidService(), IServiceEssai::IID);
  EXPECT_EQ(proxy->GetTypesDeClient(), 10u);
  EXPECT_EQ(Registre->TableauProxies(TypeDeClient::Serveur).size(), 2u);
  EXPECT_EQ(Registre->TableauProxies(1u).size(), 1u);  // only the one of every kind
  // What is registered but does not offer the interface asked for gives nil: here a proxy
  // without implementation, which the registry hands out itself.
  Registre->DefinirProxy(IServiceEssaiSecond::IID, Construire<TProxyServiceLocal>(true));
  EXPECT_TRUE(ServiceInvocable::ServiceRecense(Registre.get(), IServiceEssaiSecond::IID).get());
  EXPECT_FALSE(GetService<IServiceEssaiSecond>(Registre.get()));

  proxy = nullptr;
  Registre->Vider();
  EXPECT_EQ(ServicesVivants, 1);  // still held here
}

TEST_F(ServicesTransactionnelsTest, AfterEmptyingTheRegistryEveryServiceIsUnknown) {
  Registre->Vider();
  EXPECT_EQ(ServicesVivants, 0);
  for (const TGUID& guid : {IServiceEssai::IID, IServiceEssaiSecond::IID}) {
    try {
      ServiceInvocable::ServiceRecense(Registre.get(), guid);
      ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Service non recensé " + GUIDToString(guid));
    }
  }
  EXPECT_THROW(GetService<IServiceEssai>(Registre.get()), Exception);
  EXPECT_THROW(GetService<IServiceEssai>(nullptr), Exception);
}

TEST_F(ServicesTransactionnelsTest, RegisteringReplacesAndTheConditionalShapeKeepsTheFirst) {
  const IPtr<IServiceEssai> premier = Service();
  // Conditional: a proxy is there, nothing is registered and the new service is freed at once.
  CreerService<TServiceEssai>(Registre.get(), B.Tables.get(), B.Base.get(), true);
  EXPECT_EQ(ServicesVivants, 1);
  EXPECT_TRUE(MemeObjet(Service().get(), premier.get()));
  // Ordinary: the second replaces the first, whose proxy is released.
  CreerService<TServiceEssai>(Registre.get(), B.Tables.get(), B.Base.get(), false);
  EXPECT_EQ(ServicesVivants, 2);  // the first is still held here
  EXPECT_FALSE(MemeObjet(Service().get(), premier.get()));
  // Conditional on an empty registry: it registers.
  Registre->Vider();
  CreerService<TServiceEssai>(Registre.get(), B.Tables.get(), B.Base.get(), true);
  EXPECT_TRUE(Registre->ProxyRecense(IServiceEssai::IID));
}

TEST_F(ServicesTransactionnelsTest, ATransactionalOperationCommitsItsStepsTogether) {
  Service()->Modifier(Numero, 5, 7, false);
  EXPECT_EQ(B.Valeurs(), std::vector<Integer>{5});
  EXPECT_EQ(B.Parametres()->Nombre(), 7);
  EXPECT_FALSE(B.Base->GetTransactionCourante());
}

TEST_F(ServicesTransactionnelsTest, AFailureRollsBackAndReachesTheCallerUnchanged) {
  try {
    Service()->Modifier(Numero, 5, 7, true);
    ADD_FAILURE() << "no exception";
  } catch (const EEssaiService& e) {
    EXPECT_EQ(e.ClassType(), EEssaiService::ClassInfo());
    EXPECT_EQ(e.Message(), u"refus du service");
    EXPECT_EQ(e.Code, 42);
  }
  VerifierEtatInitial();

  // Inside a caller's transaction, the operation's rollback leaves the caller's own changes.
  IPtr<ITransactionBase> appelant = B.Tables->OuvrirTransaction(false);
  B.Parametres()->SetTexte(u"appelant");
  EXPECT_THROW(Service()->Modifier(Numero, 5, 7, true), EEssaiService);
  EXPECT_EQ(B.Parametres()->Texte(), u"appelant");
  EXPECT_EQ(B.Parametres()->Nombre(), 0);
  appelant->Annuler();
  VerifierEtatInitial();
}

TEST_F(ServicesTransactionnelsTest, ANestedServiceFailureLeavesEveryTableAndSetAsBefore) {
  try {
    Service()->ModifierEnCascade(Numero, 9, 3);
    ADD_FAILURE() << "no exception";
  } catch (const EEssaiService& e) {
    EXPECT_EQ(e.Message(), u"refus imbriqué");
  }
  VerifierEtatInitial();
}

TEST_F(ServicesTransactionnelsTest, AResultDecidesTheEndOfAResultDrivenOperation) {
  struct Cas {
    const char* Nom;
    IPtr<IResultat> Resultat;
    bool Garde;
  };
  const Cas cas[] = {
      {"no result", nullptr, true},
      {"plain result", IPtr<IResultat>(Construire<TResultat>()), true},
      {"cancellation without error", IPtr<IResultat>(Construire<TResultatAnnulationEssai>()), true},
      {"error", IPtr<IResultat>(Construire<TErreur>(u"échec")), false},
      {"default-record refusal", IPtr<IResultat>(Construire<TResultatBaseArticleParDefaut>(true)), false},
  };
  Integer nombre = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Integer avant = B.Parametres()->Nombre();
    Service()->ModifierSelonResultat(++nombre, c.Resultat.get());
    EXPECT_EQ(B.Parametres()->Nombre(), c.Garde ? nombre : avant);
    EXPECT_FALSE(B.Base->GetTransactionCourante());
  }
  // No transaction: nothing to do.
  TServicesBaseTransactionnel::TerminerTransactionSelonResultat(nullptr, cas[3].Resultat.get());
}

TEST_F(ServicesTransactionnelsTest, AGuardLeftWithoutAnEndRollsBack) {
  Service()->OublierFin(12);
  VerifierEtatInitial();
}

TEST_F(ServicesTransactionnelsTest, DefaultAndMissingRecordsAreRefusedBeforeAnyWrite) {
  class TXiAvecDefaut : public TXiParamEssai {
   public:
    bool EstModifiable(Cardinal n) override { return n != Defaut; }
    bool EstSupprimable(Cardinal n) override { return n != Defaut; }
    Cardinal Defaut = 0;
  };
  Possede<TXiAvecDefaut> table(Construire<TXiAvecDefaut>());
  TypeArticleParamEssai a;
  a.Valeur = 3;
  table->Defaut = table->Creer(&a);
  const Cardinal autre = table->Creer(&a);

  for (auto verifier : {&TServicesBase::VerifierArticleModifiable,
                        &TServicesBase::VerifierArticleSupprimable}) {
    EXPECT_NO_THROW(verifier(table.get(), autre));
    EXPECT_THROW(verifier(table.get(), 0), EExceptionArticleInexistant);
    EXPECT_THROW(verifier(table.get(), 99), EExceptionArticleInexistant);
    try {
      verifier(table.get(), table->Defaut);
      ADD_FAILURE() << "no exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), u"Le traitement n'est pas autorisé sur un article par défaut");
      ASSERT_TRUE(e.GetResultat());
      EXPECT_TRUE(EstDeClasse<TResultatBaseArticleParDefaut>(
          dynamic_cast<TObject*>(e.GetResultat().get())));
      EXPECT_TRUE(e.GetResultat()->EstErreur());
    }
  }
  // The default record can still be read.
  EXPECT_TRUE(table->Lire(table->Defaut, &a));

  // Through a service: refused before anything is written.
  try {
    Service()->Modifier(0, 5, 7, false);
    ADD_FAILURE() << "no exception";
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_NE(e.Message().find(u"Article inexistant"), String::npos);
  }
  VerifierEtatInitial();
}

}  // namespace ServicesTransactionnelsTests
