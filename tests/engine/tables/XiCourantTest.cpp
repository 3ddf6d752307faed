#include <gtest/gtest.h>

#include "engine/tables/Xi.h"
#include "engine/tables/XiTestTypes.h"
#include "foundation/core/OptionsLibrairies.h"

using namespace ql;

namespace {

class XiCourant_ : public ::testing::Test {
 protected:
  void SetUp() override {
    t = NouvelleTableTest();
    parLibelle = t->DeclarerIndex(false, {u"Libelle"});
    invisibles = t->DeclarerIndexFiltre(false, {u"Libelle"}, u"!Visible");
    for (const char16_t* l : {u"d", u"b", u"c", u"a"}) t->Creer(ArticleTest(l, 0, l[0] != u'b' && l[0] != u'c'));
    c = t->Courant();
  }
  String Fenetre() const { return c->Contenu.Libelle; }

  Possede<TXiTest> t;
  TIndexComparaison<TypeArticleTest>* parLibelle = nullptr;
  TIndexComparaison<TypeArticleTest>* invisibles = nullptr;
  TGestionCourant<TypeArticleTest>* c = nullptr;
};

TEST_F(XiCourant_, PositionnementsEtStatuts) {
  EXPECT_FALSE(c->Acceder(0));
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 0);
  EXPECT_EQ(Fenetre(), u"");
  EXPECT_TRUE(c->AccederAuPremier(parLibelle));
  EXPECT_EQ(Fenetre(), u"a");
  EXPECT_TRUE(c->Avancer(parLibelle));
  EXPECT_EQ(Fenetre(), u"b");
  EXPECT_TRUE(c->AccederAuDernier(parLibelle));
  EXPECT_EQ(Fenetre(), u"d");
  EXPECT_FALSE(c->Avancer(parLibelle));
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 0);
  EXPECT_EQ(c->Numero(), 0u);

  c->Contenu = ArticleTest(u"c");
  EXPECT_EQ(c->Chercher(parLibelle), 3u);
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 1);
  EXPECT_EQ(c->Numero(), 3u);
  c->Contenu = ArticleTest(u"bb");
  c->Chercher(parLibelle);
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 2);
  EXPECT_EQ(Fenetre(), u"c");
  c->Contenu = ArticleTest(u"z");
  EXPECT_EQ(c->Chercher(parLibelle), 5u);
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 0);
}

TEST_F(XiCourant_, IndexFiltreUtiliseSonPropreCompte) {
  // The filtered index holds "b" (2) and "c" (3) only.
  EXPECT_TRUE(c->AccederAuDernier(invisibles));
  EXPECT_EQ(Fenetre(), u"c");
  c->Acceder(1);  // "d", outside the index
  EXPECT_TRUE(c->Avancer(invisibles));
  EXPECT_EQ(Fenetre(), u"b");
  c->Acceder(1);
  EXPECT_TRUE(c->Reculer(invisibles));
  EXPECT_EQ(Fenetre(), u"c");
  EXPECT_TRUE(c->Reculer(invisibles));
  EXPECT_EQ(Fenetre(), u"b");
  EXPECT_FALSE(c->Reculer(invisibles));
}

TEST_F(XiCourant_, ChercherSurIndexVide) {
  auto vide = NouvelleTableTest();
  auto* index = vide->DeclarerIndex(false, {u"Libelle"});
  EXPECT_EQ(vide->Courant()->Chercher(index), 1u);
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 0);
  EXPECT_EQ(vide->Courant()->Numero(), 0u);
}

TEST_F(XiCourant_, SauverRestaurer) {
  EXPECT_FALSE(c->Restaurer());
  c->Acceder(2);
  c->Sauver();
  c->Acceder(3);
  c->Sauver();
  c->Acceder(4);
  EXPECT_TRUE(c->Restaurer());
  EXPECT_EQ(c->Numero(), 3u);
  t->Supprimer(2);
  EXPECT_FALSE(c->Restaurer());
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 0);
  EXPECT_EQ(Fenetre(), u"");
}

TEST_F(XiCourant_, ModificationsEtFenetre) {
  c->Acceder(2);
  c->Contenu.Libelle = u"b2";
  EXPECT_TRUE(t->Modifier(2, c->Contenu));
  EXPECT_EQ(Fenetre(), u"b2");
  const TypeArticleTest autre = ArticleTest(u"b3");
  t->Modifier(2, autre);
  EXPECT_EQ(Fenetre(), u"b3");  // refreshed from the other buffer
  t->DebuterTransaction();
  t->Modifier(2, ArticleTest(u"b4"));
  t->AnnulerTransaction();
  EXPECT_EQ(Fenetre(), u"b3");
  c->Contenu.Libelle = u"brouillon";
  EXPECT_TRUE(c->NonModifie());  // checked only with the debugging option
  OptionsLibrairies::Options.xi.verifximodifie = true;
  EXPECT_FALSE(c->NonModifie());
  EXPECT_TRUE(c->AnnulerModifications());
  EXPECT_TRUE(c->NonModifie());
  OptionsLibrairies::Options.xi.verifximodifie = false;
  t->Supprimer(2);
  EXPECT_EQ(c->Numero(), 0u);
  EXPECT_EQ(Fenetre(), u"");
}

TEST_F(XiCourant_, CreerEtAccederPuisVider) {
  c->Contenu = ArticleTest(u"e");
  const Cardinal n = c->CreerEtAcceder();
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(c->Numero(), n);
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), 1);
  t->Vider();
  EXPECT_EQ(c->Numero(), 0u);
  EXPECT_EQ(Fenetre(), u"");
}

}  // namespace
