// Report-card templates: the "Standard" template found by origin before any name, taken over by
// name, or created through the report-card service, then protected as the table's standard one.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Bulletin.h"
#include "formats/tables/NetTableKel_Bulletin.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Entete.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_BulletinTest {
using namespace ql;
using namespace ql::essai_formats;
using O = TypeOrigineCreationBulletin;

class TServiceBulletinEssai : public TObjetInterfacable, public IServiceBulletin {
  QL_CLASS(TServiceBulletinEssai, TObjetInterfacable)

 public:
  TServiceBulletinEssai(TXiBulletin* ATable, Cardinal AEntete, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FTable(ATable), FEntete(AEntete), FJournal(AJournal) {}
  void Modifier(Cardinal, const TypeBulletin&) override { FJournal.push_back(u"Modifier"); }
  void Creer(const String& ANom, Cardinal& ANumeroCree) override {
    FJournal.push_back(u"Creer " + ANom);
    TypeBulletin b = FTable->NouvelArticle();
    b.Nom = ANom;
    b.NumeroEntete = FEntete;
    ANumeroCree = FTable->Creer(b);
  }

 private:
  TXiBulletin* FTable;
  Cardinal FEntete;
  std::vector<String>& FJournal;
};

class TProxyBulletinEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyBulletinEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

struct Essai {
  BaseFormats B{3, {21, 0, 0, 13}};
  TXiBulletin* Table = B.Tables->GetTable<TXiBulletin>();
  Cardinal Entete = 0;
  TListeProxiesServicesInvocables Services;
  std::vector<String> Journal;
  IPtr<IProxyServiceInvocable> Proxy{Construire<TProxyBulletinEssai>()};
  Essai() {
    TypeEnteteCP entete;
    entete.Libelle = u"Collège";
    Entete = B.Tables->GetTable<TXiEntete>()->Creer(entete);
    Proxy->SetGuidService(IServiceBulletin::IID);
    Proxy->SetImplementation(static_cast<IServiceBulletin*>(Construire<TServiceBulletinEssai>(Table, Entete, Journal)));
    Services.DefinirProxy(IServiceBulletin::IID, Proxy.get());
    B.Tables->SetServices(&Services);
  }
  ~Essai() { B.Tables->SetServices(nullptr); }
  Cardinal Creer(const char16_t* nom, O origine) {
    TypeBulletin b = Table->NouvelArticle();
    b.Nom = nom;
    b.OrigineCreation = origine;
    b.NumeroEntete = Entete;
    return Table->Creer(b);
  }
  O Origine(Cardinal n) {
    TypeBulletin b;
    Table->Lire(n, b);
    return b.OrigineCreation;
  }
};

TEST(NetTableKel_Bulletin, StandardTemplateIsCreatedThenFoundAndProtected) {
  Essai e;
  e.B.Tables->CreerArticlesInitiaux(TXiBulletin::ClassInfo(), true);  // looking only
  EXPECT_TRUE(e.Journal.empty());
  EXPECT_EQ(e.Table->BulletinStandard(), 0u);
  e.B.Tables->CreerArticlesInitiaux(TXiBulletin::ClassInfo(), false);
  EXPECT_EQ(e.Journal, (std::vector<String>{u"Creer Standard"}));
  const Cardinal standard = e.Table->BulletinStandard();
  ASSERT_NE(standard, 0u);
  EXPECT_EQ(e.Origine(standard), O::OCB_Pre_Standard);
  EXPECT_FALSE(e.Table->EstSupprimable(standard));
  e.Journal.clear();
  e.B.Tables->CreerArticlesInitiaux(TXiBulletin::ClassInfo(), false);
  EXPECT_TRUE(e.Journal.empty());
  EXPECT_EQ(e.Table->BulletinStandard(), standard);
}

TEST(NetTableKel_Bulletin, OriginComesBeforeTheNameAndANamedTemplateIsTakenOver) {
  {
    Essai e;
    const Cardinal renomme = e.Creer(u"Trimestriel", O::OCB_Pre_Standard);
    const Cardinal homonyme = e.Creer(u"Standard", O::OCB_Utilisateur);
    e.B.Tables->CreerArticlesInitiaux(TXiBulletin::ClassInfo(), false);
    EXPECT_TRUE(e.Journal.empty());
    EXPECT_EQ(e.Table->BulletinStandard(), renomme);
    EXPECT_EQ(e.Origine(homonyme), O::OCB_Utilisateur);
    EXPECT_TRUE(e.Table->EstSupprimable(homonyme));
  }
  {
    Essai e;
    const Cardinal nomme = e.Creer(u"Standard", O::OCB_Utilisateur);
    e.B.Tables->CreerArticlesInitiaux(TXiBulletin::ClassInfo(), false);
    EXPECT_TRUE(e.Journal.empty());
    EXPECT_EQ(e.Table->BulletinStandard(), nomme);
    EXPECT_EQ(e.Origine(nomme), O::OCB_Pre_Standard);
  }
}

}  // namespace NetTableKel_BulletinTest
