#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "engine/base/ConvertisseurVilleDepartement.h"
#include "engine/base/ServiceKel_Departement.h"
#include "engine/base/ServiceKel_Ville.h"
#include "engine/tables/BaseXi.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "tests/engine/BaseXiVide.h"

using namespace ql;

namespace ConvertisseurVilleDepartementTests {
using namespace ql::ConvertisseurVilleDepartement;
namespace {

struct TVille {
  String Libelle;
  Cardinal Departement;
};

// The two tables and their services over plain maps; numbers start at 1.
struct TDonnees {
  std::map<Cardinal, String> Departements;
  std::map<Cardinal, TVille> Villes;
  bool RefuserDepartement = false;
  bool RefuserVille = false;
  bool RefuserDeplacement = false;
  std::vector<std::pair<Cardinal, Cardinal>> Deplacements;
};

class TServiceDepartementDouble : public TObjetInterfacable, public IServiceDepartement {
  QL_CLASS(TServiceDepartementDouble, TObjetInterfacable)

 public:
  explicit TServiceDepartementDouble(TDonnees& d) : TObjetInterfacable(true), D(d) {}
  void Creer(const String& ACode, const String& ALibelle, Cardinal& ANumeroCree) override {
    if (D.RefuserDepartement) throw Exception(u"Création impossible");
    EXPECT_TRUE(ALibelle.empty());
    ANumeroCree = Cardinal(D.Departements.size() + 1);
    D.Departements[ANumeroCree] = ACode;
  }
  TDonnees& D;
};

class TServiceVilleDouble : public TObjetInterfacable, public IServiceVille {
  QL_CLASS(TServiceVilleDouble, TObjetInterfacable)

 public:
  explicit TServiceVilleDouble(TDonnees& d) : TObjetInterfacable(true), D(d) {}
  void Creer(const String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) override {
    if (D.RefuserVille) throw Exception(u"Création impossible");
    ANumeroCree = Cardinal(D.Villes.size() + 1);
    D.Villes[ANumeroCree] = {ALibelle, ANumeroDepartement};
  }
  void ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) override {
    if (D.RefuserDeplacement) throw Exception(u"Modification impossible");
    D.Deplacements.emplace_back(ANumeroVille, ANumeroDepartement);
    D.Villes[ANumeroVille].Departement = ANumeroDepartement;
  }
  TDonnees& D;
};

class TIntegriteDouble : public TObjetInterfacable, public IServiceIntegriteVille {
  QL_CLASS(TIntegriteDouble, TObjetInterfacable)

 public:
  TIntegriteDouble() : TObjetInterfacable(true) {}
};

// A proxy that holds a local implementation and forwards nothing.
class TProxyLocalEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyLocalEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

void Enregistrer(TListeProxiesServicesInvocables& liste, const TGUID& guid, IInterface* service) {
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyLocalEssai>());
  proxy->SetGuidService(guid);
  proxy->SetImplementation(service);
  liste.DefinirProxy(guid, proxy.get());
}

struct ConvertisseurVilleDepartementTest : ::testing::Test {
  TDonnees D;
  Possede<TBaseXiVide> Tables{Construire<TBaseXiVide>(0)};
  TListeProxiesServicesInvocables Services;
  TRecherchesTables Precedentes;

  void SetUp() override {
    TRecherchesTables r;
    r.ChercherDepartementParCode = [this](TBaseXi&, const String& code) -> Cardinal {
      for (const auto& [n, c] : D.Departements)
        if (c == NormaliserCode(code)) return n;
      return 0;
    };
    r.ChercherVilleParLibelle = [this](TBaseXi&, const String& libelle, Cardinal dpt) -> Cardinal {
      for (const auto& [n, v] : D.Villes)
        if (v.Libelle == libelle && (dpt == 0 || v.Departement == dpt)) return n;
      return 0;
    };
    Precedentes = DefinirRecherchesTables(r);
    Enregistrer(Services, IServiceDepartement::IID, Construire<TServiceDepartementDouble>(D));
    Enregistrer(Services, IServiceVille::IID, Construire<TServiceVilleDouble>(D));
    Tables->SetServices(&Services);
  }
  void TearDown() override { DefinirRecherchesTables(Precedentes); }

  std::pair<Cardinal, Cardinal> Convertir(const String& code, const String& ville) {
    Cardinal nv = 99, nd = 99;
    TConvertisseurVilleDepartement(Tables.get()).ConvertirDepuisLibelles(code, ville, nv, nd);
    return {nv, nd};
  }
};

}  // namespace

TEST(DecomposerLieu, SplitsTownAndDepartmentCode) {
  const std::vector<std::tuple<String, bool, String, String>> cas = {
      {u"Lyon (69)", true, u"Lyon", u"69"},
      {u"Paris", true, u"Paris", u""},
      {u"(75)", false, u"", u"75"},
      {u"", false, u"", u""},
      {u"   ", false, u"", u""},
      {u"  Saint-Étienne  ( 42 ) ", true, u"Saint-Étienne", u"42"},
      {u"Nice (06", true, u"Nice", u""},  // no closing bracket: no code
      {u"Bourg ()", true, u"Bourg", u""},
  };
  for (const auto& [lieu, attendu, ville, code] : cas) {
    String v = u"x", c = u"y";
    EXPECT_EQ(TConvertisseurVilleDepartement::DecomposerLieu(lieu, v, c), attendu)
        << StringToUtf8(lieu);
    EXPECT_EQ(v, ville) << StringToUtf8(lieu);
    EXPECT_EQ(c, code) << StringToUtf8(lieu);
  }
}

TEST(NormaliserCodeDepartement, DepartmentTableRule) {
  const std::vector<std::pair<String, String>> cas = {
      {u"1", u"001"}, {u" 69 ", u"069"}, {u"2a", u"2A"}, {u"974", u"974"}, {u"", u""},
      {u"1234", u"1234"}};
  for (const auto& [code, attendu] : cas) EXPECT_EQ(NormaliserCode(code), attendu);
}

TEST_F(ConvertisseurVilleDepartementTest, FindsOrCreatesDepartmentAndTown) {
  D.Departements[1] = u"069";
  D.Villes[1] = {u"Lyon", 1};
  EXPECT_EQ(Convertir(u"69", u"Lyon"), std::make_pair(Cardinal(1), Cardinal(1)));
  // A new department with the normalised code and an empty label, then a town in it.
  EXPECT_EQ(Convertir(u"1", u"Bourg"), std::make_pair(Cardinal(2), Cardinal(2)));
  EXPECT_EQ(D.Departements[2], u"001");
  EXPECT_EQ(D.Villes[2].Departement, Cardinal(2));
  // No code: the town is found in any department, nothing is moved.
  EXPECT_EQ(Convertir(u"", u"Lyon"), std::make_pair(Cardinal(1), Cardinal(0)));
  EXPECT_TRUE(D.Deplacements.empty());
  EXPECT_EQ(Convertir(u"  ", u""), std::make_pair(Cardinal(0), Cardinal(0)));
  EXPECT_EQ(D.Departements.size(), 2u);
}

TEST_F(ConvertisseurVilleDepartementTest, TownUnderAnotherDepartmentIsMoved) {
  D.Departements[1] = u"069";
  D.Departements[2] = u"042";
  D.Villes[1] = {u"Paris", 1};
  EXPECT_EQ(Convertir(u"42", u"Paris"), std::make_pair(Cardinal(1), Cardinal(2)));
  ASSERT_EQ(D.Deplacements.size(), 1u);
  EXPECT_EQ(D.Deplacements[0], std::make_pair(Cardinal(1), Cardinal(2)));
  EXPECT_EQ(D.Villes.size(), 1u);
}

TEST_F(ConvertisseurVilleDepartementTest, ServiceFailuresLeaveZero) {
  D.RefuserDepartement = true;
  D.RefuserVille = true;
  EXPECT_EQ(Convertir(u"75", u"Paris"), std::make_pair(Cardinal(0), Cardinal(0)));
  // A refused move keeps the town found, in its department.
  D.RefuserDeplacement = true;
  D.Departements[1] = u"075";
  D.Villes[1] = {u"Paris", 0};
  EXPECT_EQ(Convertir(u"75", u"Paris"), std::make_pair(Cardinal(1), Cardinal(1)));
  EXPECT_EQ(D.Villes[1].Departement, Cardinal(0));
  // No service registered at all: nothing is created, nothing raises.
  TListeProxiesServicesInvocables vide;
  Tables->SetServices(&vide);
  D.RefuserVille = false;
  EXPECT_EQ(Convertir(u"13", u"Marseille"), std::make_pair(Cardinal(0), Cardinal(0)));
}

TEST_F(ConvertisseurVilleDepartementTest, PlaceTextAndIntegrityServiceGetter) {
  Cardinal nd = 9, nv = 9;
  TConvertisseurVilleDepartement(Tables.get()).ConvertirDepuisLieu(u"Lyon (69)", nd, nv);
  EXPECT_EQ(nd, Cardinal(1));
  EXPECT_EQ(nv, Cardinal(1));
  TConvertisseurVilleDepartement(Tables.get()).ConvertirDepuisLieu(u"(75)", nd, nv);
  EXPECT_EQ(nd, Cardinal(0));
  EXPECT_EQ(nv, Cardinal(0));
  EXPECT_EQ(D.Departements.size(), 1u);

  EXPECT_FALSE(GetServiceIntegriteVille(&Services));
  EXPECT_FALSE(GetServiceIntegriteVille(nullptr));
  IPtr<IInterface> integrite(Construire<TIntegriteDouble>());
  Enregistrer(Services, IServiceIntegriteVille::IID, integrite.get());
  EXPECT_TRUE(MemeObjet(GetServiceIntegriteVille(&Services).get(), integrite.get()));
}

}  // namespace ConvertisseurVilleDepartementTests
