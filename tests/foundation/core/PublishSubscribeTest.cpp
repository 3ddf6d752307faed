#include <gtest/gtest.h>

#include "foundation/core/PublishSubscribeStd.h"

using namespace ql;

namespace {
struct Recepteur {
  std::vector<std::vector<String>> recus;
  TPublisher* publisher = nullptr;
  TypeCheminEvenement cheminARetirer;
  void Recevoir(TPublisher*, TypeCheminEvenement chemin, void* argument) {
    recus.emplace_back(chemin.begin(), chemin.end());
    if (argument) ++*static_cast<int*>(argument);
  }
  void RecevoirEtSeRetirer(TPublisher* p, TypeCheminEvenement chemin, void* argument) {
    Recevoir(p, chemin, argument);
    p->Desabonner(cheminARetirer, TypeCallbackNotification(this, &Recepteur::RecevoirEtSeRetirer));
  }
  TypeCallbackNotification Cb() { return TypeCallbackNotification(this, &Recepteur::Recevoir); }
};

class TPublisherTest : public TPublisherStd {
 public:
  bool Bloque = false;

 protected:
  bool NotificationsBloquees() const override { return Bloque; }
};

class TTableEleves : public TObject {
  QL_CLASS(TTableEleves, TObject)
};
}  // namespace

TEST(PublishSubscribe, DeepestFirstWithSubPaths) {
  TPublisherTest p;
  Recepteur api, tout, article;
  ASSERT_TRUE(p.Abonner({u"API"}, api.Cb()));
  ASSERT_TRUE(p.AbonnerATout(tout.Cb()));
  ASSERT_TRUE(p.Abonner({u"API", u"TTableEleves", u"ApresModification", u"12"}, article.Cb()));
  EXPECT_FALSE(p.Abonner({u"API"}, api.Cb()));  // same callback twice

  TTableEleves table;
  int appels = 0;
  p.NotifierApi(&table, TypeOperation::cNotifApresModification, &appels, 12);
  EXPECT_EQ(appels, 3);
  ASSERT_EQ(api.recus.size(), 1u);
  EXPECT_EQ(api.recus[0], (std::vector<String>{u"TTableEleves", u"ApresModification", u"12"}));
  EXPECT_EQ(tout.recus[0].size(), 4u);
  EXPECT_TRUE(article.recus[0].empty());

  p.Bloque = true;
  p.NotifierApi(&table, TypeOperation::cNotifApresModification, &appels, 12);
  EXPECT_EQ(appels, 3);
}

TEST(PublishSubscribe, DeactivationCoversTheSubtreeAndTheRoot) {
  TPublisherTest p;
  Recepteur tout;
  p.AbonnerATout(tout.Cb());
  p.InhiberAffichage();
  p.InhiberAffichage();
  p.Notifier({u"API", u"X"});
  p.DesinhiberAffichage();
  p.Notifier({u"API", u"X"});
  EXPECT_TRUE(tout.recus.empty());
  p.Notifier({u"BASE"});  // other paths still flow
  EXPECT_EQ(tout.recus.size(), 1u);
  p.DesinhiberAffichage();
  p.DesinhiberAffichage();  // ignored
  EXPECT_EQ(p.CompteurInhibationAffichage(), 0);
  p.Notifier({u"API", u"X"});
  EXPECT_EQ(tout.recus.size(), 2u);
  // Nothing but the root remains once counters are back to 0.
  EXPECT_EQ(p.Racine().NombreSuffixes(), 0u);
  p.DebloquerApi();
  EXPECT_FALSE(p.GetBlocageApi());
}

TEST(PublishSubscribe, UnsubscribeFromPrefixAndPrune) {
  TPublisherTest p;
  Recepteur r;
  p.Abonner({u"API", u"T"}, r.Cb());
  EXPECT_TRUE(p.Desabonner({u"API", u"T", u"AvantCreation"}, r.Cb()));
  EXPECT_FALSE(p.Desabonner({u"API", u"T"}, r.Cb()));
  EXPECT_EQ(p.Racine().NombreSuffixes(), 0u);
}

TEST(PublishSubscribe, CallbackRemovingItselfDuringNotification) {
  TPublisherTest p;
  Recepteur r, racine;
  const std::vector<String> chemin{u"API", u"T"};
  r.cheminARetirer = TypeCheminEvenement(chemin.data(), 2);
  p.Abonner(r.cheminARetirer, TypeCallbackNotification(&r, &Recepteur::RecevoirEtSeRetirer));
  p.AbonnerATout(racine.Cb());
  p.Notifier(r.cheminARetirer);  // the node is pruned while being notified
  p.Notifier(r.cheminARetirer);
  EXPECT_EQ(r.recus.size(), 1u);
  EXPECT_EQ(racine.recus.size(), 2u);
}

TEST(PublishSubscribe, DecodingReceivedPaths) {
  Cardinal n = 99;
  const std::vector<String> a{u"AvantSuppression", u"7"}, b{u"Inconnu"}, c{u"T", u"ApresCreation"};
  EXPECT_EQ(TPublisherStd::OpEtArticle(a, n), TypeOperation::cNotifAvantSuppression);
  EXPECT_EQ(n, 7u);
  EXPECT_EQ(TPublisherStd::OpEtArticle(b, n), TypeOperation::cNotifGenerique);
  EXPECT_EQ(n, 0u);
  String table;
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(c, n, table), TypeOperation::cNotifApresCreation);
  EXPECT_EQ(table, u"T");
  EXPECT_EQ(TPublisherStd::QuelArticle(u"12a"), 0u);
  EXPECT_EQ(TPublisherStd::EvenementApi(nullptr, TypeOperation::cNotifGenerique, 0),
            (TypeChemin{u"API"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifAnnulation, 0, 5),
            (TypeChemin{u"HEBDO", u"NotifAnnulation", u"0", u"5"}));
}
