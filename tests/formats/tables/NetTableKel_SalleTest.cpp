// The rooms' reserved room: found by its empty name, else created through the room service, and
// made the table's reserved room; looking only finds and never creates.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Salle.h"
#include "formats/tables/NetTableKel_Salle.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Salle.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_SalleTest {
using namespace ql;
using namespace ql::essai_formats;

class TServiceSalleEssai : public TObjetInterfacable, public IServiceSalle {
  QL_CLASS(TServiceSalleEssai, TObjetInterfacable)

 public:
  TServiceSalleEssai(TXiSalle* ATable, Integer& ACreations) : TObjetInterfacable(true), FTable(ATable), FCreations(ACreations) {}
  void Creer(const String& ANom, Cardinal& ANumeroCree) override {
    ++FCreations;
    TypeSalle s = FTable->NouvelArticle();
    s.Nom = ANom;
    ANumeroCree = FTable->AjouterArticle(s);
  }

 private:
  TXiSalle* FTable;
  Integer& FCreations;
};

class TProxySalleEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxySalleEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableKel_Salle, TheReservedRoomIsFoundOrCreatedOnceAndLookingOnlyCreatesNothing) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiSalle* table = b.Tables->XiSalle;
  TListeProxiesServicesInvocables services;
  Integer creations = 0;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxySalleEssai>());
  proxy->SetGuidService(IServiceSalle::IID);
  proxy->SetImplementation(static_cast<IServiceSalle*>(Construire<TServiceSalleEssai>(table, creations)));
  services.DefinirProxy(IServiceSalle::IID, proxy.get());
  b.Tables->SetServices(&services);

  b.Tables->CreerArticlesInitiaux(TXiSalle::ClassInfo(), true);
  EXPECT_EQ(creations, 0);
  EXPECT_EQ(table->NumeroArticleParDefaut(), 0u);

  b.Tables->CreerArticlesInitiaux(TXiSalle::ClassInfo(), false);
  EXPECT_EQ(creations, 1);
  const Cardinal reservee = table->NumeroArticleParDefaut();
  ASSERT_NE(reservee, 0u);
  EXPECT_EQ(table->ChercherParNom(String()), reservee);

  b.Tables->CreerArticlesInitiaux(TXiSalle::ClassInfo(), false);  // a second opening finds it
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(table->NumeroArticleParDefaut(), reservee);
  b.Tables->SetServices(nullptr);
}

}  // namespace NetTableKel_SalleTest
