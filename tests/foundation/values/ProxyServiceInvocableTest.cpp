#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/values/ProxyServiceInvocable.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FormateurTexte.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace ProxyServiceInvocableTests {
namespace {

constexpr TGUID GuidA = QL_GUID("{11111111-2222-3333-4444-555555555555}");
constexpr TGUID GuidB = QL_GUID("{22222222-2222-3333-4444-555555555555}");
constexpr TGUID GuidC = QL_GUID("{33333333-2222-3333-4444-555555555555}");

struct IServiceEssai : virtual IInterface {
  QL_INTERFACE(IServiceEssai, "{5B0E7C61-3A0D-4F1B-9C55-0C3E2B9A7D10}")
  virtual Integer Valeur() = 0;
};

class TServiceEssai : public TObjetInterfacable, public IServiceEssai {
  QL_CLASS(TServiceEssai, TObjetInterfacable)
 public:
  TServiceEssai() : TObjetInterfacable(true) {}
  Integer Valeur() override { return 42; }
};

// Forwards every call to its invoker; counts its destructions.
class TProxyEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyEssai, TProxyServiceInvocable)
 public:
  explicit TProxyEssai(bool liberation = true, Integer* detruits = nullptr)
      : TProxyServiceInvocable(liberation), FDetruits(detruits) {}
  ~TProxyEssai() override {
    if (FDetruits) ++*FDetruits;
  }
  void Invoquer(Integer methode, const TOctetsInvocation& arguments, TOctetsInvocation& resultat,
                Cardinal drapeaux) override {
    InvoquerParInvocateur(methode, arguments, resultat, drapeaux);
  }

 private:
  Integer* FDetruits;
};

class EServiceEssai : public Exception {
  QL_EXCEPTION(EServiceEssai, Exception)
};

class TInvocateurEssai : public TObjetInterfacable, public IInvocateurServiceInvocable {
  QL_CLASS(TInvocateurEssai, TObjetInterfacable)
 public:
  explicit TInvocateurEssai(bool echec) : TObjetInterfacable(true), FEchec(echec) {}
  void Invoquer(const TGUID& guid, Integer methode, const TOctetsInvocation& arguments,
                TOctetsInvocation& resultat, Cardinal drapeaux) override {
    Guid = guid;
    Methode = methode;
    Arguments = arguments;
    Drapeaux = drapeaux;
    if (FEchec) throw EServiceEssai(u"échec du service");
    resultat = {7, 8, 9};
  }
  TGUID Guid;
  Integer Methode = 0;
  TOctetsInvocation Arguments;
  Cardinal Drapeaux = 0;

 private:
  bool FEchec;
};

class TGestionEssai : public TObjetInterfacable, public IGestionDonneesAnnexes {
  QL_CLASS(TGestionEssai, TObjetInterfacable)
 public:
  explicit TGestionEssai(bool echecTerminer = false)
      : TObjetInterfacable(true), FEchecTerminer(echecTerminer) {}
  IPtr<IInterface> PreparerDonneesAnnexes(Integer identifiant) override {
    Journal.push_back("preparer " + std::to_string(identifiant));
    Contexte = IPtr<IInterface>(static_cast<IInterface*>(Construire<TServiceEssai>()));
    return Contexte;
  }
  void TerminerDonneesAnnexes(IInterface* contexte, bool succes) override {
    Journal.push_back(std::string("terminer ") + (succes ? "ok" : "echec") +
                      (contexte == Contexte.get() ? " meme" : " autre"));
    if (FEchecTerminer) throw Exception(u"notification");
  }
  std::vector<std::string> Journal;
  IPtr<IInterface> Contexte;

 private:
  bool FEchecTerminer;
};

IPtr<TProxyEssai> NouveauProxy(const TGUID& guid, Cardinal types = 0xFFFFFFFFu,
                               Integer* detruits = nullptr) {
  IPtr<TProxyEssai> p(Construire<TProxyEssai>(true, detruits));
  p->SetGuidService(guid);
  p->SetTypesDeClient(types);
  return p;
}

String MessageDe(const std::function<void()>& f) {
  try {
    f();
  } catch (Exception& e) {
    EXPECT_EQ(e.ClassType(), Exception::ClassInfo());
    return e.Message();
  }
  return u"(rien)";
}

std::string Contenu(TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()),
                     static_cast<std::size_t>(flux.GetSize()));
}

}  // namespace

TEST(ProxyServiceInvocable, ProxyDefaultsAndInterfaces) {
  Integer detruits = 0;
  {
    IPtr<TProxyEssai> p(Construire<TProxyEssai>(false, &detruits));
    EXPECT_TRUE(p->LiberationAutomatique());  // the flag is ignored
    EXPECT_EQ(p->GetTypesDeClient(), 0xFFFFFFFFu);
    EXPECT_TRUE(p->GetGuidService().IsEmpty());
    EXPECT_FALSE(p->GetImplementation());
    EXPECT_FALSE(p->GetInvocateur());
    EXPECT_TRUE(Supports<IProxyServiceInvocable>(static_cast<IInterface*>(p.get())));
    EXPECT_TRUE(Supports<IFSTraceInfoInvocation>(static_cast<IInterface*>(p.get())));
    EXPECT_TRUE(Supports<IFSComplet>(static_cast<IInterface*>(p.get())));
  }
  EXPECT_EQ(detruits, 1);
}

TEST(ProxyServiceInvocable, UnknownServiceRaisesWithTheGuidInBraces) {
  TListeProxiesServicesInvocables liste;
  liste.DefinirProxy(GuidA, NouveauProxy(GuidA).get());
  const String attendu = u"Service non recensé {22222222-2222-3333-4444-555555555555}";
  TOctetsInvocation r;
  const std::vector<std::function<void()>> appels = {
      [&] { liste.GetProxy(GuidB); },
      [&] { liste.GetService(GuidB); },
      [&] { liste.InvoquerViaProxy(GuidB, 1, r, 0, 0, {}); },
  };
  for (const auto& appel : appels) EXPECT_EQ(MessageDe(appel), attendu);
  EXPECT_FALSE(liste.ProxyRecense(GuidB));
  EXPECT_TRUE(liste.ProxyRecense(GuidA));
}

TEST(ProxyServiceInvocable, DefinirProxyRegistersReplacesAndRemoves) {
  Integer detruits = 0;
  TListeProxiesServicesInvocables liste;
  auto premier = NouveauProxy(GuidA, 0xFFFFFFFFu, &detruits);
  liste.DefinirProxy(GuidA, premier.get());
  EXPECT_EQ(liste.GetProxy(GuidA).get(), static_cast<IProxyServiceInvocable*>(premier.get()));
  auto second = NouveauProxy(GuidA, 0xFFFFFFFFu, &detruits);
  liste.DefinirProxy(GuidA, second.get());
  EXPECT_EQ(liste.GetProxy(GuidA).get(), static_cast<IProxyServiceInvocable*>(second.get()));
  EXPECT_EQ(liste.Nombre(), 1u);
  premier = nullptr;
  EXPECT_EQ(detruits, 1);  // the replaced proxy was released
  second = nullptr;
  EXPECT_EQ(detruits, 1);  // still held by the registry
  liste.DefinirProxy(GuidA, nullptr);
  EXPECT_FALSE(liste.ProxyRecense(GuidA));
  EXPECT_EQ(detruits, 2);
  liste.DefinirProxy(GuidB, nullptr);  // removing an absent GUID is harmless
  EXPECT_EQ(liste.Nombre(), 0u);
}

TEST(ProxyServiceInvocable, ViderAndDestructionReleaseTheProxies) {
  Integer detruits = 0;
  {
    TListeProxiesServicesInvocables liste;
    liste.DefinirProxy(GuidA, NouveauProxy(GuidA, 1, &detruits).get());
    liste.DefinirProxy(GuidB, NouveauProxy(GuidB, 1, &detruits).get());
    liste.Vider();
    EXPECT_EQ(detruits, 2);
    EXPECT_EQ(liste.Nombre(), 0u);
    liste.DefinirProxy(GuidC, NouveauProxy(GuidC, 1, &detruits).get());
  }
  EXPECT_EQ(detruits, 3);
}

TEST(ProxyServiceInvocable, GetServiceAnswersTheImplementationElseTheProxy) {
  TListeProxiesServicesInvocables liste;
  auto sans = NouveauProxy(GuidA);
  auto avec = NouveauProxy(GuidB);
  IPtr<IServiceEssai> impl(Construire<TServiceEssai>());
  avec->SetImplementation(impl.get());
  liste.DefinirProxy(GuidA, sans.get());
  liste.DefinirProxy(GuidB, avec.get());

  IPtr<IProxyServiceInvocable> p;
  ASSERT_TRUE(Supports<IProxyServiceInvocable>(liste.GetService(GuidA).get(), p));
  EXPECT_EQ(p.get(), static_cast<IProxyServiceInvocable*>(sans.get()));
  EXPECT_FALSE(liste.GetService<IServiceEssai>(GuidA));

  EXPECT_TRUE(MemeObjet(liste.GetService(GuidB).get(), impl.get()));
  auto typed = liste.GetService<IServiceEssai>(GuidB);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->Valeur(), 42);  // a plain virtual call on the local implementation
}

TEST(ProxyServiceInvocable, TableauProxiesFiltersByMask) {
  TListeProxiesServicesInvocables liste;
  liste.DefinirProxy(GuidA, NouveauProxy(GuidA, 10).get());
  liste.DefinirProxy(GuidB, NouveauProxy(GuidB, 0x80000000u).get());
  liste.DefinirProxy(GuidC, NouveauProxy(GuidC, 0xFFFFFFFFu).get());
  struct Cas {
    Cardinal Masque;
    std::vector<TGUID> Attendus;
  };
  const std::vector<Cas> cas = {
      {8, {GuidA, GuidC}},
      {2, {GuidA, GuidC}},
      {0x80000000u, {GuidB, GuidC}},
      {1, {GuidC}},
      {0, {}},
      {0xFFFFFFFFu, {GuidA, GuidB, GuidC}},
  };
  for (const Cas& c : cas) {
    std::vector<TGUID> obtenus;
    for (const auto& p : liste.TableauProxies(c.Masque)) obtenus.push_back(p->GetGuidService());
    EXPECT_EQ(obtenus, c.Attendus) << "mask " << c.Masque;
  }
}

TEST(ProxyServiceInvocable, InvoquerViaProxyForwardsAndBracketsWithSideData) {
  for (const bool avecGestion : {false, true}) {
    TListeProxiesServicesInvocables liste;
    auto proxy = NouveauProxy(GuidA);
    IPtr<TInvocateurEssai> inv(Construire<TInvocateurEssai>(false));
    proxy->SetInvocateur(inv.get());
    liste.DefinirProxy(GuidA, proxy.get());
    IPtr<TGestionEssai> gestion(Construire<TGestionEssai>());
    if (avecGestion) liste.SetGestionDonneesAnnexes(gestion.get());

    TOctetsInvocation resultat{1};
    liste.InvoquerViaProxy(GuidA, 5, resultat, 77, 0x10, {3, 4});
    EXPECT_EQ(resultat, (TOctetsInvocation{7, 8, 9}));
    EXPECT_EQ(inv->Guid, GuidA);
    EXPECT_EQ(inv->Methode, 5);
    EXPECT_EQ(inv->Arguments, (TOctetsInvocation{3, 4}));
    EXPECT_EQ(inv->Drapeaux, 0x10u);
    const std::vector<std::string> journal =
        avecGestion ? std::vector<std::string>{"preparer 77", "terminer ok meme"}
                    : std::vector<std::string>{};
    EXPECT_EQ(gestion->Journal, journal);
  }
}

TEST(ProxyServiceInvocable, FailureReachesTheCallerUnchangedAndIsReported) {
  for (const bool notificationEchoue : {false, true}) {
    TListeProxiesServicesInvocables liste;
    auto proxy = NouveauProxy(GuidA);
    IPtr<TInvocateurEssai> inv(Construire<TInvocateurEssai>(true));
    proxy->SetInvocateur(inv.get());
    liste.DefinirProxy(GuidA, proxy.get());
    IPtr<TGestionEssai> gestion(Construire<TGestionEssai>(notificationEchoue));
    liste.SetGestionDonneesAnnexes(gestion.get());

    TOctetsInvocation resultat{1};
    try {
      liste.InvoquerViaProxy(GuidA, 5, resultat, 3, 0, {});
      ADD_FAILURE() << "no exception";
    } catch (EServiceEssai& e) {
      EXPECT_EQ(e.Message(), u"échec du service");
    }
    EXPECT_EQ(resultat, TOctetsInvocation{1});  // untouched by a failed call
    EXPECT_EQ(gestion->Journal, (std::vector<std::string>{"preparer 3", "terminer echec meme"}));
  }
}

TEST(ProxyServiceInvocable, ForwardingWithoutInvokerRaises) {
  TListeProxiesServicesInvocables liste;
  liste.DefinirProxy(GuidA, NouveauProxy(GuidA).get());
  TOctetsInvocation r;
  EXPECT_EQ(MessageDe([&] { liste.InvoquerViaProxy(GuidA, 1, r, 0, 0, {}); }),
            u"Aucun invocateur pour le service {11111111-2222-3333-4444-555555555555}");
}

TEST(ProxyServiceInvocable, RegistryIdentifier) {
  TListeProxiesServicesInvocables fixe(GuidC);
  EXPECT_EQ(fixe.GetIdentifiantReseau(), GuidC);
  TListeProxiesServicesInvocables a, b;
  EXPECT_FALSE(a.GetIdentifiantReseau().IsEmpty());
  EXPECT_NE(a.GetIdentifiantReseau(), b.GetIdentifiantReseau());
}

TEST(ProxyServiceInvocable, ContentIsTheServiceGuid) {
  auto p = NouveauProxy(GuidA);
  TMemoryStream flux;
  {
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    p->Serialiser(f.get(), TFSComplet::Format());
  }
  auto octets = GuidA.Octets();
  ASSERT_EQ(flux.GetSize(), 16);
  EXPECT_EQ(std::vector<Byte>(flux.Memory(), flux.Memory() + 16),
            std::vector<Byte>(octets.begin(), octets.end()));
  flux.SetPosition(0);
  auto lu = NouveauProxy(GuidC);
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  lu->Deserialiser(f.get(), TFSComplet::Format());
  EXPECT_EQ(lu->GetGuidService(), GuidA);
}

TEST(ProxyServiceInvocable, TraceFormWritesClassAndServiceOnly) {
  auto p = NouveauProxy(GuidA);
  TMemoryStream flux;
  IPtr<TFormateurTexte> f(
      Construire<TFormateurTexte>(TEncoding::UTF8(), u"  ", u"", false, &flux, true));
  TFSTraceInfoInvocation::Format()->Serialiser(static_cast<IInterface*>(p.get()), f.get());
  EXPECT_EQ(Contenu(flux),
            "Classe\r\n  TProxyEssai\r\nService\r\n  {11111111-2222-3333-4444-555555555555}\r\n");
  // The trace is never read back: nothing is consumed.
  flux.SetPosition(0);
  TFSTraceInfoInvocation::Format()->Deserialiser(static_cast<IInterface*>(p.get()), f.get());
  EXPECT_EQ(flux.GetPosition(), 0);
  EXPECT_EQ(p->GetGuidService(), GuidA);
}

TEST(ProxyServiceInvocable, TraceFormFallsBackOnTheCompleteForm) {
  // An object without a trace description is written in full.
  class TComplet : public TObjetSerialisable {
   public:
    TComplet() : TObjetSerialisable(true) {}
    void Serialiser(IFormatter* f, TClasseFormatSerialisation) override { f->EcrireString(u"x"); }
  };
  IPtr<IFSComplet> o(Construire<TComplet>());
  TMemoryStream flux;
  IPtr<TFormateurTexte> f(
      Construire<TFormateurTexte>(TEncoding::UTF8(), u"  ", u"", false, &flux, true));
  TFSTraceInfoInvocation::Format()->Serialiser(o.get(), f.get());
  EXPECT_EQ(Contenu(flux), "x\r\n");
}

}  // namespace ProxyServiceInvocableTests
