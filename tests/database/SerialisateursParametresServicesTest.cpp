// Record numbers in serialised calls: they travel as identifiers and arrive as the receiving
// base's own numbers; the kind chooses the table of a number; a kind beyond the tables declared
// is refused on both sides; the serialisers' own forms read back against a base's tables.
#include "database/services/SerialisateursParametresServices.h"

#include <gtest/gtest.h>

#include "engine/base/NetBase.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/XiObj.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "tests/database/BaseParametresEssai.h"

namespace ql {
enum class TypeGenreEssaiNumero : Byte { gnA, gnSansTable, gnHors };
QL_ENUM(TypeGenreEssaiNumero, gnA, gnSansTable, gnHors)
}  // namespace ql

namespace SerialisateursParametresServicesTests {
using namespace ql;
using essai_base_parametres::TXiParamEssai;

struct IServiceNumeros : virtual IInterface {
  QL_INTERFACE(IServiceNumeros, "{5D0C9E1A-7B34-4C2F-8E61-2A9F3B7D4C01}")
  virtual Cardinal Lire(Cardinal ANumero) = 0;
  // The kind comes after the number it chooses the table of.
  virtual Cardinal LireParGenre(Cardinal ANumeroArticle, TypeGenreEssaiNumero AGenreArticle) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceNumeros)
QL_INTERFACE_INVOCABLE(IServiceNumeros, QL_METHODE(Lire, u"ANumero"),
                       QL_METHODE(LireParGenre, u"ANumeroArticle", u"AGenreArticle"))

class TServiceNumeros : public TObjetInterfacable, public IServiceNumeros {
  QL_CLASS(TServiceNumeros, TObjetInterfacable)

 public:
  TServiceNumeros() : TObjetInterfacable(true) {}
  Cardinal Lire(Cardinal ANumero) override {
    Recus.push_back(ANumero);
    return ANumero;
  }
  Cardinal LireParGenre(Cardinal ANumeroArticle, TypeGenreEssaiNumero) override {
    Recus.push_back(ANumeroArticle);
    return ANumeroArticle;
  }
  std::vector<Cardinal> Recus;
};

class TInvocateurNumeros : public TObjetInterfacable, public IInvocateurServiceInvocable {
  QL_CLASS(TInvocateurNumeros, TObjetInterfacable)

 public:
  explicit TInvocateurNumeros(TListeProxiesServicesInvocables* r) : TObjetInterfacable(true), R(r) {}
  void Invoquer(const TGUID& guid, Integer methode, const TOctetsInvocation& arguments, TOctetsInvocation& resultat,
                Cardinal drapeaux) override {
    R->InvoquerViaProxy(guid, methode, resultat, 0, drapeaux, arguments);
  }
  TListeProxiesServicesInvocables* R;
};

// The receiving base: one table of the same class.
class TBaseNumeros : public TBaseXi {
  QL_CLASS(TBaseNumeros, TBaseXi)

 public:
  TBaseNumeros() : TBaseXi(0) {}
  void CreerTables() override { AjouterTable(Construire<TXiParamEssai>()); }
};

Cardinal Creer(TXiParamEssai& t) {
  TypeArticleParamEssai a;
  return t.Creer(&a);
}

class SerialisateursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sending side: identifiers 1, 2, 3 at numbers 1, 2, 3. Receiving side: identifier 3 at
    // number 1, identifier 4 at number 2; no identifier 2.
    for (int i = 0; i < 3; ++i) Creer(*Envoi);
    Reception()->FixerDernierIdent(2);
    Creer(*Reception());
    Creer(*Reception());

    Client = TProxyAutoServiceInvocable::Creer<IServiceNumeros>();
    GardeClient = IPtr<IProxyServiceInvocable>(Client);
    DeclarerParametreNumeroArticle(Client, u"Lire", u"ANumero", Envoi.get());
    DeclarerParametreNumeroEtGenreArticle(Client, u"LireParGenre", u"ANumeroArticle", u"AGenreArticle",
                                          {Envoi.get(), nullptr});
    Client->SetInvocateur(IPtr<IInvocateurServiceInvocable>(Construire<TInvocateurNumeros>(Registre.get())).get());

    auto* serveur = TProxyAutoServiceInvocable::Creer<IServiceNumeros>();
    IPtr<IProxyServiceInvocable> garde(serveur);
    DeclarerParametreNumeroArticle(serveur, u"Lire", u"ANumero", Reception());
    DeclarerParametreNumeroEtGenreArticle(serveur, u"LireParGenre", u"ANumeroArticle", u"AGenreArticle",
                                          {Reception(), nullptr});
    Service = Construire<TServiceNumeros>();
    serveur->SetImplementation(&static_cast<IServiceNumeros&>(*Service));
    Registre->DefinirProxy(IServiceNumeros::IID, serveur);
  }
  void TearDown() override { Registre->Vider(); }
  TXiParamEssai* Reception() const { return BaseReception->GetTable<TXiParamEssai>(); }
  Cardinal Lire(Cardinal n) { return QL_APPELER_VIA_PROXY(*Client, IServiceNumeros, Lire, n); }
  Cardinal LireParGenre(Cardinal n, TypeGenreEssaiNumero g) {
    return QL_APPELER_VIA_PROXY(*Client, IServiceNumeros, LireParGenre, n, g);
  }

  Possede<TXiParamEssai> Envoi{Construire<TXiParamEssai>()};
  Possede<TBaseNumeros> BaseReception{Construire<TBaseNumeros>()};
  Possede<TListeProxiesServicesInvocables> Registre{Construire<TListeProxiesServicesInvocables>()};
  TProxyAutoServiceInvocable* Client = nullptr;
  IPtr<IProxyServiceInvocable> GardeClient;
  TServiceNumeros* Service = nullptr;  // held by the serving proxy
};

TEST_F(SerialisateursTest, NumbersTravelAsIdentifiers) {
  EXPECT_EQ(Lire(3), 1u);  // identifier 3
  EXPECT_EQ(Lire(0), 0u);  // 0 without any look-up
  EXPECT_EQ(Service->Recus, (std::vector<Cardinal>{1, 0}));
  // A number that does not exist fails the sending; an identifier unknown on arrival fails the
  // reading; the service is not called.
  EXPECT_THROW(Lire(7), EExceptionArticleInexistant);
  EXPECT_THROW(Lire(2), EExceptionArticleInexistant);
  EXPECT_EQ(Service->Recus.size(), 2u);
}

TEST_F(SerialisateursTest, TheKindChoosesTheTableAndIsCheckedAgainstTheTables) {
  EXPECT_EQ(LireParGenre(3, TypeGenreEssaiNumero::gnA), 1u);          // the kind is read first
  EXPECT_EQ(LireParGenre(3, TypeGenreEssaiNumero::gnSansTable), 3u);  // no table: unchanged
  EXPECT_THROW(LireParGenre(3, TypeGenreEssaiNumero::gnHors), ERangeError);

  // A request whose kind byte lies beyond the tables is refused before anything else is read.
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  f->EcrireByte(9);
  f->EcrireCardinal(1);
  f->EcrireByte(0);
  TOctetsInvocation requete(flux.Memory(), flux.Memory() + flux.GetSize()), reponse;
  const Integer indice = Client->IndiceMethode(u"LireParGenre");
  try {
    Registre->InvoquerViaProxy(IServiceNumeros::IID, indice, reponse, 0, 0, requete);
    ADD_FAILURE() << "no exception";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Genre d'article 9 hors des 2 tables déclarées");
  }
  EXPECT_EQ(Service->Recus, (std::vector<Cardinal>{1, 3}));
}

TEST_F(SerialisateursTest, DeclarationsOfUnknownMethodsOrParametersAreRefused) {
  EXPECT_THROW(DeclarerParametreNumeroArticle(Client, u"Inconnue", u"ANumero", Envoi.get()), EListError);
  EXPECT_THROW(DeclarerParametreNumeroArticle(Client, u"Lire", u"AInconnu", Envoi.get()), EListError);
  EXPECT_THROW(DeclarerParametreNumeroEtGenreArticle(Client, u"LireParGenre", u"ANumeroArticle", u"AInconnu", {}),
               EListError);
}

TEST_F(SerialisateursTest, SerialisersReadBackAgainstTheTablesOfTheBaseBeingRead) {
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  IPtr<IContexteSerialisation> contexte(Construire<TContexteSerialisation>());
  contexte->SetObjet(u"BaseXi", BaseReception.get());
  f->SetContexte(contexte.get());
  f->EcrireInterface(GardeClient.get(), TFSComplet::Format());
  flux.SetPosition(0);
  IPtr<IInterface> lu;
  f->LireInterface(TFSComplet::Format(), lu);
  auto* copie = dynamic_cast<TProxyAutoServiceInvocable*>(lu.get());
  ASSERT_TRUE(copie);

  auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
      copie->GetMethode(u"Lire")->GetParametre(u"ANumero")->GetSerialisateur());
  ASSERT_TRUE(numero);
  EXPECT_EQ(numero->GetTable(), Reception());
  auto* parGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
      copie->GetMethode(u"LireParGenre")->GetParametre(u"ANumeroArticle")->GetSerialisateur());
  ASSERT_TRUE(parGenre);
  ASSERT_EQ(parGenre->GetTables().size(), 2u);
  EXPECT_EQ(parGenre->GetTables()[0], Reception());
  EXPECT_EQ(parGenre->GetTables()[1], nullptr);  // a nil entry reads back nil
  ASSERT_TRUE(parGenre->GetParametreGenre());
  EXPECT_EQ(parGenre->GetParametreGenre(), copie->GetMethode(u"LireParGenre")->GetParametre(u"AGenreArticle"));

  // Without a base to look in, a table name cannot be read back.
  flux.SetPosition(0);
  f->SetContexte(nullptr);
  IPtr<IInterface> sansBase;
  EXPECT_THROW(f->LireInterface(TFSComplet::Format(), sansBase), EListError);
}

TEST(SerialisateurArticle, ARecordTravelsInItsStoredFormAndTheSerialiserReadsBackOverItsTable) {
  using namespace essai_base_parametres;
  NetBase::DefinirVersionProgramme({{2, 5, 0, 0}, u"ESSAI"});
  {
    DossierBase d{"article"};
    BaseParamOuverte b;
    IPtr<IErreur> erreur;
    b.Base->CreerNouvelleBase(d.Nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur);
    const Cardinal n = b.Creer(42);
    IPtr<ISerialisateurParametre> s(Construire<TSerialisateurArticle>(b.Table()));
    EXPECT_EQ(s->GetTaille(), Integer(sizeof(TypeArticleParamEssai)));
    Possede<TConteneurParametre> envoi(s->CreerConteneur(nullptr, u"AArticle"));
    Possede<TConteneurParametre> recu(s->CreerConteneur(nullptr, u"AArticle"));
    s->Copier(b.Table()->ContenuDe(n), envoi->GetAdresseValeur(), false);

    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    s->SerialiserValeur(envoi.get(), f.get(), false);
    flux.SetPosition(0);
    s->DeserialiserValeur(recu.get(), f.get(), false);
    const auto* article = static_cast<const TypeArticleParamEssai*>(recu->GetAdresseValeur());
    EXPECT_EQ(article->Valeur, 42);
    EXPECT_EQ(article->Ident, static_cast<const TypeArticleParamEssai*>(b.Table()->ContenuDe(n))->Ident);

    // The serialiser itself, read back against the tables of the base being read.
    TMemoryStream description;
    IPtr<IFormatter> g(Construire<TBinaryFormatter>(nullptr, true, &description, false));
    IPtr<IContexteSerialisation> contexte(Construire<TContexteSerialisation>());
    contexte->SetObjet(u"BaseXi", b.Tables.get());
    g->SetContexte(contexte.get());
    g->EcrireInterface(s.get(), TFSComplet::Format());
    description.SetPosition(0);
    IPtr<IInterface> lu;
    g->LireInterface(TFSComplet::Format(), lu);
    auto* copie = dynamic_cast<TSerialisateurArticle*>(lu.get());
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->GetTable(), b.Table());
    EXPECT_EQ(copie->GetTaille(), s->GetTaille());
  }
  NetBase::DefinirVersionProgramme({});
}

}  // namespace SerialisateursParametresServicesTests
