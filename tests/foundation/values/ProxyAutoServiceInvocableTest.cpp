// Automatic proxies: the descriptions built from an interface's table (names, modes, positions,
// serialisers), serialised calls that go to a service and back, the proxy's own serialised form,
// and the refusals (unknown index, local-only proxy, damaged stream).
#include "foundation/values/ProxyAutoServiceInvocable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSTraceInfoInvocation.h"
#include "foundation/serialization/FormateurTexte.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
enum class TypeGenreEssaiProxy : Byte { gepUn, gepDeux, gepTrois };
QL_ENUM(TypeGenreEssaiProxy, gepUn, gepDeux, gepTrois)
struct TypePetitEssaiProxy {
  Word A = 0;
  Word B = 0;
};
QL_RECORD(TypePetitEssaiProxy, A, B)
struct TypeGrandEssaiProxy {
  Cardinal A = 0;
  String B;
};
QL_RECORD(TypeGrandEssaiProxy, A, B)
}  // namespace ql

namespace ProxyAutoServiceInvocableTests {
using namespace ql;

struct IEssaiInvocable : virtual IInterface {
  QL_INTERFACE(IEssaiInvocable, "{0B7D3A52-6C1E-4F3A-9D2B-5E8A7C1F4B10}")
  virtual void ModifierGenre(TypeGenreEssaiProxy AGenre, Cardinal ASeuil) = 0;
  virtual void ModifierPetit(const TypePetitEssaiProxy& AValeur) = 0;
  virtual void ModifierGrand(const TypeGrandEssaiProxy& AValeur) = 0;
  virtual void ModifierReel(const Double& AValeur) = 0;
  virtual Cardinal Creer(const String& ALibelle, TOpenArray<Cardinal> ANumeros, Cardinal& ANumeroCree) = 0;
  virtual IPtr<IResultat> Verifier(const String& AMessage) = 0;
  virtual void Echanger(String& AValeur) = 0;
  virtual void Echouer(const String& AMessage) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IEssaiInvocable)
QL_INTERFACE_INVOCABLE(IEssaiInvocable,
                       QL_METHODE(ModifierGenre, u"AGenre", u"ASeuil"),
                       QL_METHODE(ModifierPetit, u"AValeur"),
                       QL_METHODE(ModifierGrand, u"AValeur"),
                       QL_METHODE(ModifierReel, u"AValeur"),
                       QL_METHODE(Creer, u"ALibelle", u"ANumeros", u"out ANumeroCree"),
                       QL_METHODE(Verifier, u"AMessage"),
                       QL_METHODE(Echanger, u"AValeur"),
                       QL_METHODE(Echouer, u"AMessage"))

struct IEssaiVide : virtual IInterface {
  QL_INTERFACE(IEssaiVide, "{0B7D3A52-6C1E-4F3A-9D2B-5E8A7C1F4B11}")
};
QL_DECLARER_INTERFACE_INVOCABLE(IEssaiVide)
QL_INTERFACE_INVOCABLE(IEssaiVide)

// The serving side: remembers what it received.
class TServiceEssaiProxy : public TObjetInterfacable, public IEssaiInvocable {
  QL_CLASS(TServiceEssaiProxy, TObjetInterfacable)

 public:
  TServiceEssaiProxy() : TObjetInterfacable(true) {}
  void ModifierGenre(TypeGenreEssaiProxy AGenre, Cardinal ASeuil) override {
    Genre = AGenre;
    Seuil = ASeuil;
  }
  void ModifierPetit(const TypePetitEssaiProxy& AValeur) override { Petit = AValeur; }
  void ModifierGrand(const TypeGrandEssaiProxy& AValeur) override { Grand = AValeur; }
  void ModifierReel(const Double& AValeur) override { Reel = AValeur; }
  Cardinal Creer(const String& ALibelle, TOpenArray<Cardinal> ANumeros, Cardinal& ANumeroCree) override {
    Libelle = ALibelle;
    Numeros.assign(ANumeros.begin(), ANumeros.end());
    ANumeroCree = 77;
    return Cardinal(ANumeros.size());
  }
  IPtr<IResultat> Verifier(const String& AMessage) override {
    if (AMessage.empty()) return nullptr;
    return IPtr<IResultat>(Construire<TErreur>(AMessage));
  }
  void Echanger(String& AValeur) override { AValeur = u"<" + AValeur + u">"; }
  void Echouer(const String& AMessage) override { throw EConvertError(AMessage); }

  TypeGenreEssaiProxy Genre{};
  Cardinal Seuil = 0;
  TypePetitEssaiProxy Petit;
  TypeGrandEssaiProxy Grand;
  Double Reel = 0;
  String Libelle;
  std::vector<Cardinal> Numeros;
};

// The transport of the calling side: the serving registry, in the same process.
class TInvocateurEssai : public TObjetInterfacable, public IInvocateurServiceInvocable {
  QL_CLASS(TInvocateurEssai, TObjetInterfacable)

 public:
  explicit TInvocateurEssai(TListeProxiesServicesInvocables* serveur)
      : TObjetInterfacable(true), Serveur(serveur) {}
  void Invoquer(const TGUID& guid, Integer methode, const TOctetsInvocation& arguments,
                TOctetsInvocation& resultat, Cardinal drapeaux) override {
    ++Appels;
    Serveur->InvoquerViaProxy(guid, methode, resultat, 0, drapeaux, arguments);
  }
  TListeProxiesServicesInvocables* Serveur;
  Integer Appels = 0;
};

String MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"<rien>";
}

TEST(ProxyAutoServiceInvocable, DescriptionsFollowTheSignatureAndTheTable) {
  IPtr<IProxyServiceInvocable> garde(TProxyAutoServiceInvocable::Creer<IEssaiInvocable>());
  auto& p = *dynamic_cast<TProxyAutoServiceInvocable*>(garde.get());
  EXPECT_EQ(p.GetNomService(), u"IEssaiInvocable");
  EXPECT_EQ(p.GetGuidService(), IEssaiInvocable::IID);
  EXPECT_EQ(p.GetTypesDeClient(), 0xFFFFFFFFu);
  ASSERT_EQ(p.NombreMethodes(), 11);
  EXPECT_EQ(p.Methode(0)->GetNom(), u"QueryInterface");
  EXPECT_EQ(p.Methode(1)->GetNom(), u"_AddRef");
  EXPECT_EQ(p.Methode(2)->GetNom(), u"_Release");
  EXPECT_EQ(p.Methode(3)->GetNom(), u"ModifierGenre");
  EXPECT_EQ(p.GetMethode(u"modifiergenre"), p.Methode(3));
  EXPECT_EQ(p.GetMethode(u"Inconnue"), nullptr);

  struct Cas {
    const char16_t* Methode;
    const char16_t* Parametre;
    Byte Mode;
    Integer Position;
  };
  const Cas cas[] = {
      {u"ModifierGenre", u"AGenre", 1, 16},    // by value
      {u"ModifierGenre", u"ASeuil", 1, 24},
      {u"ModifierPetit", u"AValeur", 1, 16},   // const, 4 bytes: by value
      {u"ModifierGrand", u"AValeur", 5, 16},   // const, more than 4 bytes: by address
      {u"ModifierReel", u"AValeur", 1, 16},    // const float: by value
      {u"Creer", u"Result", 2, 0},             // small result: slot 0
      {u"Creer", u"ALibelle", 5, 16},
      {u"Creer", u"ANumeros", 1, 24},          // open array: by value (address and high index)
      {u"Creer", u"ANumeroCree", 6, 40},       // out
      {u"Verifier", u"Result", 6, 8},          // interface result: by address, before Self
      {u"Verifier", u"AMessage", 5, 24},
      {u"Echanger", u"AValeur", 7, 16},        // var
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(String(c.Methode) + u"." + c.Parametre));
    TInfoMethodeServiceInvocable* m = p.GetMethode(c.Methode);
    ASSERT_TRUE(m);
    TInfoParametreServiceInvocable* prm = m->GetParametre(c.Parametre);
    ASSERT_TRUE(prm);
    EXPECT_EQ(prm->GetMode(), c.Mode);
    EXPECT_EQ(prm->GetPosition(), c.Position);
    EXPECT_TRUE(prm->GetSerialisateur());
  }
  EXPECT_TRUE(p.GetMethode(u"Creer")->GetResultatDansRegistre());
  EXPECT_EQ(p.GetMethode(u"Creer")->GetPositionSelf(), 8);
  EXPECT_EQ(p.GetMethode(u"Creer")->GetTaillePile(), 40);
  EXPECT_FALSE(p.GetMethode(u"Verifier")->GetResultatDansRegistre());
  EXPECT_EQ(p.GetMethode(u"Verifier")->GetPositionSelf(), 16);
  // A field of a record parameter is reached through its path.
  EXPECT_TRUE(p.GetMethode(u"ModifierGrand")->GetParametre(u"AValeur.B"));
  // Declaring a serialiser for a parameter that does not exist is a mistake of the caller.
  EXPECT_THROW(p.GetMethode(u"Creer")->AffecterSerialisateurParametre(u"AInconnu", nullptr), EListError);

  // An interface without methods of its own still has the three.
  IPtr<IProxyServiceInvocable> vide(TProxyAutoServiceInvocable::Creer<IEssaiVide>());
  EXPECT_EQ(dynamic_cast<TProxyAutoServiceInvocable*>(vide.get())->NombreMethodes(), 3);
}

class ProxyAppelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = Construire<TServiceEssaiProxy>();
    IPtr<IProxyServiceInvocable> serveur(TProxyAutoServiceInvocable::Creer<IEssaiInvocable>());
    serveur->SetImplementation(&static_cast<IEssaiInvocable&>(*Service));
    Serveur->DefinirProxy(IEssaiInvocable::IID, serveur.get());
    Transport = IPtr<TInvocateurEssai>(Construire<TInvocateurEssai>(Serveur.get()));
    ClientPtr = IPtr<IProxyServiceInvocable>(TProxyAutoServiceInvocable::Creer<IEssaiInvocable>());
    ClientPtr->SetInvocateur(Transport.get());
  }
  void TearDown() override { Serveur->Vider(); }
  TProxyAutoServiceInvocable& Client() { return *dynamic_cast<TProxyAutoServiceInvocable*>(ClientPtr.get()); }

  Possede<TListeProxiesServicesInvocables> Serveur{Construire<TListeProxiesServicesInvocables>()};
  TServiceEssaiProxy* Service = nullptr;  // held by the serving proxy
  IPtr<TInvocateurEssai> Transport;
  IPtr<IProxyServiceInvocable> ClientPtr;
};

TEST_F(ProxyAppelTest, SerialisedCallsReachTheServiceAndComeBack) {
  QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, ModifierGenre, TypeGenreEssaiProxy::gepTrois, 1234u);
  EXPECT_EQ(Service->Genre, TypeGenreEssaiProxy::gepTrois);
  EXPECT_EQ(Service->Seuil, 1234u);

  QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, ModifierPetit, TypePetitEssaiProxy{3, 4});
  EXPECT_EQ(Service->Petit.A, 3);
  EXPECT_EQ(Service->Petit.B, 4);
  QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, ModifierGrand, TypeGrandEssaiProxy{9, u"élève"});
  EXPECT_EQ(Service->Grand.A, 9u);
  EXPECT_EQ(Service->Grand.B, u"élève");
  QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, ModifierReel, 2.5);
  EXPECT_EQ(Service->Reel, 2.5);

  const std::vector<Cardinal> numeros = {5, 6, 7};
  Cardinal cree = 0;
  const Cardinal r = QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, Creer, u"libellé",
                                          TOpenArray<Cardinal>(numeros.data(), numeros.size()), cree);
  EXPECT_EQ(r, 3u);
  EXPECT_EQ(cree, 77u);
  EXPECT_EQ(Service->Libelle, u"libellé");
  EXPECT_EQ(Service->Numeros, numeros);

  String valeur = u"x";
  QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, Echanger, valeur);
  EXPECT_EQ(valeur, u"<x>");

  IPtr<IResultat> resultat = QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, Verifier, u"échec");
  ASSERT_TRUE(resultat);
  EXPECT_EQ(resultat->GetMessage(), u"échec");
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE((QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, Verifier, u"")));

  // The service's own exception reaches the caller.
  EXPECT_THROW((QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, Echouer, u"non")), EConvertError);
  EXPECT_EQ(Transport->Appels, 9);
}

TEST_F(ProxyAppelTest, RefusalsOfIndexesProxiesAndStreams) {
  TOctetsInvocation reponse;
  for (const Integer indice : {-1, 0, 2, 11, 99}) {
    EXPECT_EQ(MessageDe([&] { Client().Invoquer(indice, {}, reponse, 0); }),
              Format(u"L'indice de méthode %d est invalide", {indice}));
    Byte appel[64] = {};
    EXPECT_EQ(MessageDe([&] { Client().AppelerViaTransport(indice, appel); }),
              Format(u"L'indice de méthode %d est invalide", {indice}));
  }
  // A proxy without implementation cannot serve; one without invoker cannot send.
  EXPECT_NE(MessageDe([&] { Client().Invoquer(3, {}, reponse, 0); }), u"<rien>");
  ClientPtr->SetInvocateur(nullptr);
  EXPECT_NE(MessageDe([&] { QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, ModifierReel, 1.0); }), u"<rien>");
  EXPECT_EQ(Service->Reel, 0.0);

  // A local-only proxy refuses every serialised call.
  IPtr<IProxyServiceInvocable> local(Construire<TProxyServiceLocal>(true));
  EXPECT_EQ(MessageDe([&] { local->Invoquer(3, {}, reponse, 0); }),
            u"L'invocation à distance n'est pas autorisée pour ce type de service");

  // A request cut short is a read error on the serving side, and nothing is called.
  TMemoryStream flux;
  {
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    f->EcrireString(u"tronqué");
  }
  TOctetsInvocation requete(flux.Memory(), flux.Memory() + flux.GetSize() - 3);
  const Integer creer = Client().IndiceMethode(u"Creer");
  EXPECT_THROW(Serveur->InvoquerViaProxy(IEssaiInvocable::IID, creer, reponse, 0, 0, requete), Exception);
  EXPECT_TRUE(Service->Libelle.empty());
}

TEST_F(ProxyAppelTest, AProxyReadBackDescribesTheSameCallsAndServesThem) {
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  f->EcrireInterface(ClientPtr.get(), TFSComplet::Format());
  flux.SetPosition(0);
  IPtr<IInterface> lu;
  f->LireInterface(TFSComplet::Format(), lu);
  IPtr<IProxyServiceInvocable> copie;
  ASSERT_TRUE(Supports<IProxyServiceInvocable>(lu.get(), copie));
  auto* c = dynamic_cast<TProxyAutoServiceInvocable*>(copie.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->GetNomService(), u"IEssaiInvocable");
  EXPECT_EQ(c->GetGuidService(), IEssaiInvocable::IID);
  ASSERT_EQ(c->NombreMethodes(), Client().NombreMethodes());
  for (Integer i = 3; i < c->NombreMethodes(); ++i) {
    TInfoMethodeServiceInvocable* a = Client().Methode(i);
    TInfoMethodeServiceInvocable* b = c->Methode(i);
    SCOPED_TRACE(StringToUtf8(a->GetNom()));
    EXPECT_EQ(b->GetNom(), a->GetNom());
    EXPECT_EQ(b->GetTaillePile(), a->GetTaillePile());
    EXPECT_EQ(b->GetResultatDansRegistre(), a->GetResultatDansRegistre());
    EXPECT_EQ(b->GetPositionSelf(), a->GetPositionSelf());
    ASSERT_EQ(b->GetParametres()->GetNombre(), a->GetParametres()->GetNombre());
    for (Integer k = 0; k < a->GetParametres()->GetNombre(); ++k) {
      EXPECT_EQ(b->GetParametres()->GetParametre(k)->GetNom(), a->GetParametres()->GetParametre(k)->GetNom());
      EXPECT_EQ(b->GetParametres()->GetParametre(k)->GetMode(), a->GetParametres()->GetParametre(k)->GetMode());
      EXPECT_EQ(b->GetParametres()->GetParametre(k)->GetPosition(),
                a->GetParametres()->GetParametre(k)->GetPosition());
    }
  }
  // Described in this process: the copy serves calls once given the service.
  copie->SetImplementation(&static_cast<IEssaiInvocable&>(*Service));
  Serveur->DefinirProxy(IEssaiInvocable::IID, copie.get());
  Cardinal cree = 0;
  const std::vector<Cardinal> numeros = {1};
  const Cardinal nombre = QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, Creer, u"copie",
                                               TOpenArray<Cardinal>(numeros.data(), numeros.size()), cree);
  EXPECT_EQ(nombre, 1u);
  EXPECT_EQ(Service->Libelle, u"copie");

  // A description whose layout differs from this process's (here one position moved) is read
  // but gets no caller, and a frame it would describe past its end is refused.
  Client().GetMethode(u"ModifierGrand")->GetParametre(u"AValeur")->SetPosition(200);
  TMemoryStream autre;
  IPtr<IFormatter> h(Construire<TBinaryFormatter>(nullptr, true, &autre, false));
  h->EcrireInterface(ClientPtr.get(), TFSComplet::Format());
  autre.SetPosition(0);
  IPtr<IInterface> deplace;
  h->LireInterface(TFSComplet::Format(), deplace);
  auto* d = dynamic_cast<TProxyAutoServiceInvocable*>(deplace.get());
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->GetMethode(u"ModifierGrand")->GetAppel());
  EXPECT_TRUE(d->GetMethode(u"ModifierReel")->GetAppel());
  EXPECT_THROW((QL_APPELER_VIA_PROXY(Client(), IEssaiInvocable, ModifierGrand, TypeGrandEssaiProxy{1, u"x"})),
               EReadError);
  EXPECT_EQ(Service->Grand.A, 0u);

  // A method count that the stream cannot hold is a read error, before anything is made.
  TMemoryStream faux;
  IPtr<IFormatter> g(Construire<TBinaryFormatter>(nullptr, true, &faux, false));
  g->EcrireGUID(IEssaiInvocable::IID);
  g->EcrireString(u"IEssaiInvocable");
  g->EcrireLongInt(1000000);
  faux.SetPosition(0);
  IPtr<IProxyServiceInvocable> vide(Construire<TProxyAutoServiceInvocable>(true));
  EXPECT_THROW(dynamic_cast<TProxyAutoServiceInvocable*>(vide.get())->Deserialiser(g.get(), TFSComplet::Format()),
               EReadError);
}

// The proxy read back from the client's own description after one serialiser was replaced.
IPtr<IProxyServiceInvocable> RelueAvec(const char16_t* methode, const char16_t* parametre,
                                       ISerialisateurParametre* serialisateur) {
  IPtr<IProxyServiceInvocable> envoye(TProxyAutoServiceInvocable::Creer<IEssaiInvocable>());
  dynamic_cast<TProxyAutoServiceInvocable&>(*envoye).GetMethode(methode)->AffecterSerialisateurParametre(
      parametre, serialisateur);
  TMemoryStream flux;
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  f->EcrireInterface(envoye.get(), TFSComplet::Format());
  flux.SetPosition(0);
  IPtr<IInterface> lu;
  f->LireInterface(TFSComplet::Format(), lu);
  IPtr<IProxyServiceInvocable> copie;
  Supports<IProxyServiceInvocable>(lu.get(), copie);
  return copie;
}

TEST_F(ProxyAppelTest, AReadDescriptionPairingASerialiserOfAnotherKindIsNeitherServedNorCalledThrough) {
  const auto raw = [](std::size_t taille) {
    return IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreRaw>(Integer(taille)));
  };
  const IPtr<ISerialisateurParametre> objet(Construire<TSerialisateurParametreObject>());
  const IPtr<ISerialisateurParametre> chaine(Construire<TSerialisateurParametreString>());
  const IPtr<ISerialisateurParametre> autreInterface(Construire<TSerialisateurParametreInterface>(IEssaiVide::IID));
  struct Cas {
    const char16_t* Methode;
    const char16_t* Parametre;
    IPtr<ISerialisateurParametre> Serialisateur;  // same size as the one it replaces
    std::function<void(TProxyAutoServiceInvocable&)> Appeler;
  };
  const std::vector<Cas> cas = {
      {u"ModifierGrand", u"AValeur", raw(sizeof(TypeGrandEssaiProxy)),
       [](TProxyAutoServiceInvocable& p) {
         QL_APPELER_VIA_PROXY(p, IEssaiInvocable, ModifierGrand, TypeGrandEssaiProxy{1, u"x"});
       }},
      {u"ModifierGrand", u"AValeur.B", raw(sizeof(String)),
       [](TProxyAutoServiceInvocable& p) {
         QL_APPELER_VIA_PROXY(p, IEssaiInvocable, ModifierGrand, TypeGrandEssaiProxy{1, u"x"});
       }},
      {u"ModifierReel", u"AValeur", objet,
       [](TProxyAutoServiceInvocable& p) { QL_APPELER_VIA_PROXY(p, IEssaiInvocable, ModifierReel, 2.5); }},
      {u"Creer", u"ALibelle", raw(sizeof(String)),
       [](TProxyAutoServiceInvocable& p) {
         Cardinal cree = 0;
         QL_APPELER_VIA_PROXY(p, IEssaiInvocable, Creer, u"x", TOpenArray<Cardinal>(), cree);
       }},
      {u"Creer", u"ANumeros.Elements", chaine,
       [](TProxyAutoServiceInvocable& p) {
         Cardinal cree = 0;
         QL_APPELER_VIA_PROXY(p, IEssaiInvocable, Creer, u"x", TOpenArray<Cardinal>(), cree);
       }},
      {u"Verifier", u"Result", objet,
       [](TProxyAutoServiceInvocable& p) { QL_APPELER_VIA_PROXY(p, IEssaiInvocable, Verifier, u"x"); }},
      {u"Verifier", u"Result", autreInterface,
       [](TProxyAutoServiceInvocable& p) { QL_APPELER_VIA_PROXY(p, IEssaiInvocable, Verifier, u"x"); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(String(c.Methode) + u"." + c.Parametre));
    const IPtr<IProxyServiceInvocable> copie = RelueAvec(c.Methode, c.Parametre, c.Serialisateur.get());
    auto* p = dynamic_cast<TProxyAutoServiceInvocable*>(copie.get());
    ASSERT_TRUE(p);
    // Only the method whose serialiser changed kind loses its caller.
    for (Integer i = 3; i < p->NombreMethodes(); ++i)
      EXPECT_EQ(bool(p->Methode(i)->GetAppel()), p->Methode(i)->GetNom() != c.Methode)
          << StringToUtf8(p->Methode(i)->GetNom());
    ASSERT_FALSE(p->GetMethode(c.Methode)->GetAppel());
    // Nor does a call from this process go through it: nothing reaches the service.
    copie->SetInvocateur(Transport.get());
    EXPECT_THROW(c.Appeler(*p), EReadError);
    EXPECT_EQ(Transport->Appels, 0);
  }

  // A wide string is a string in memory: such a description keeps its caller, and calls go
  // through it; so does a method read back whose interface had no caller yet.
  const IPtr<IProxyServiceInvocable> large(
      RelueAvec(u"Echanger", u"AValeur",
                IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreWideString>()).get()));
  auto* l = dynamic_cast<TProxyAutoServiceInvocable*>(large.get());
  ASSERT_TRUE(l);
  EXPECT_TRUE(l->GetMethode(u"Echanger")->GetAppel());
  l->GetMethode(u"Echanger")->SetAppel(nullptr);
  large->SetInvocateur(Transport.get());
  String valeur = u"y";
  QL_APPELER_VIA_PROXY(*l, IEssaiInvocable, Echanger, valeur);
  EXPECT_EQ(valeur, u"<y>");
  EXPECT_TRUE(l->GetMethode(u"Echanger")->GetAppel());
}

TEST(ProxyAutoServiceInvocable, TheTraceNamesTheServiceAndItsOwnMethods) {
  IPtr<IProxyServiceInvocable> p(TProxyAutoServiceInvocable::Creer<IEssaiInvocable>());
  TMemoryStream flux;
  IPtr<TFormateurTexte> f(Construire<TFormateurTexte>(TEncoding::UTF8(), u"  ", u"", false, &flux, true));
  TFSTraceInfoInvocation::Format()->Serialiser(static_cast<IInterface*>(p.get()), f.get());
  const std::string texte(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.GetSize()));
  EXPECT_EQ(texte.rfind("Classe\r\n  TProxyAutoServiceInvocable\r\nService\r\n  {0B7D3A52-6C1E-4F3A-9D2B-5E8A7C1F4B10}"
                        "\r\nNomService\r\n  IEssaiInvocable\r\nMethodes\r\n",
                        0),
            0u);
  // One block per method of the interface, from index 3 on: the counting methods never travel.
  std::size_t n = 0;
  for (std::size_t i = texte.find("Methode\r\n"); i != std::string::npos; i = texte.find("Methode\r\n", i + 1)) ++n;
  EXPECT_EQ(n, 8u);
  EXPECT_EQ(texte.find("QueryInterface"), std::string::npos);
  EXPECT_NE(texte.find("TInfoMethodeServiceInvocable"), std::string::npos);
  EXPECT_NE(texte.find("ANumeroCree"), std::string::npos);
}

}  // namespace ProxyAutoServiceInvocableTests
