#include "tables/toolkit/OutilsTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ql {

struct TypePersonneOutils {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroGroupe = 0;
  Integer Age = 0;
};
QL_RECORD(TypePersonneOutils, Ident, Nom, NumeroGroupe, Age)

struct TypeEtatPersonneOutils {
  Cardinal NumeroParDefaut = 0;
};

namespace OutilsTablesTest {
using namespace OutilsTables;
using T = TypePersonneOutils;

class TXiPersonneOutils : public TXiAvecEtat<TXiClientServeur<T>, TypeEtatPersonneOutils> {
  QL_CLASS(TXiPersonneOutils, TXiClientServeur<T>)

 public:
  TXiPersonneOutils() {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexGroupe = DeclarerIndex(false, {u"NumeroGroupe", u"!Age"});
  }
  void FixerParDefaut(Cardinal N) { ModifierEtat(&TypeEtatPersonneOutils::NumeroParDefaut, N); }
  Cardinal Ajouter(const String& ANom, Cardinal AGroupe, Integer AAge) {
    T a;
    a.Nom = ANom;
    a.NumeroGroupe = AGroupe;
    a.Age = AAge;
    return Creer(a);
  }

  TIndexComparaison<T>* IndexNom;
  TIndexComparaison<T>* IndexGroupe;
};

class OutilsTablesTest : public ::testing::Test {
 protected:
  OutilsTablesTest() : Table(CreerPossede<TXiPersonneOutils>()) {
    Dupont = Table->Ajouter(u"Dupont", 1, 40);
    Martin = Table->Ajouter(u"Martin", 1, 12);
    Evry = Table->Ajouter(u"Évry", 2, 17);
    Evreux = Table->Ajouter(u"Evreux", 1, 12);
    EvryCourcouronnes = Table->Ajouter(u"Évry-Courcouronnes", 3, 20);
  }
  Possede<TXiPersonneOutils> Table;
  Cardinal Dupont, Martin, Evry, Evreux, EvryCourcouronnes;
};

TEST_F(OutilsTablesTest, FindersSurLesPremieresPartiesDUnIndex) {
  // Group 1 in descending age, then by number for equal keys.
  EXPECT_EQ(ListePar(Table->IndexGroupe, &T::NumeroGroupe, 1), (std::vector<Cardinal>{Dupont, Martin, Evreux}));
  EXPECT_EQ(ListePar(Table->IndexGroupe, &T::NumeroGroupe, 1, &T::Age, 12), (std::vector<Cardinal>{Martin, Evreux}));
  EXPECT_TRUE(ListePar(Table->IndexGroupe, &T::NumeroGroupe, 9).empty());
  EXPECT_EQ(ChercherPar(Table->IndexNom, &T::Nom, u"MARTIN"), Martin);
  EXPECT_EQ(ChercherPar(Table->IndexNom, &T::Nom, u"Evry"), 0u);  // accents count in keys
  EXPECT_EQ(ChercherPar(Table->IndexGroupe, &T::NumeroGroupe, 4), 0u);
  EXPECT_EQ(CompterPar(Table->IndexGroupe, &T::NumeroGroupe, 1), 3);
  EXPECT_EQ(ChercherUniquePar(Table->IndexGroupe, &T::NumeroGroupe, 2), Evry);
  EXPECT_EQ(ChercherUniquePar(Table->IndexGroupe, &T::NumeroGroupe, 1), 0u);
  EXPECT_EQ(ChercherUniquePar(Table->IndexGroupe, &T::NumeroGroupe, 7), 0u);
}

TEST_F(OutilsTablesTest, SelectionParSArreteAuChangementDeCle) {
  const auto adultes = [](Cardinal, const T& p) { return p.Age >= 18; };
  EXPECT_EQ(SelectionPar(Table->IndexGroupe, adultes, &T::NumeroGroupe, 1), std::vector<Cardinal>{Dupont});
  // Group 3's adult follows group 2 in the index: the walk of group 2 must not reach it.
  EXPECT_TRUE(SelectionPar(Table->IndexGroupe, adultes, &T::NumeroGroupe, 2).empty());
  EXPECT_TRUE(SelectionPar(Table->IndexGroupe, adultes, &T::NumeroGroupe, 8).empty());
}

TEST_F(OutilsTablesTest, ChampDUnArticleOuValeurParDefaut) {
  EXPECT_EQ(Champ(*Table, Martin, &T::Nom), u"Martin");
  EXPECT_EQ(Champ(*Table, 99, &T::Nom), u"");
  EXPECT_EQ(Champ(*Table, 0, &T::Age, -1), -1);
  ASSERT_TRUE(Table->Supprimer(Martin));
  EXPECT_EQ(Champ(*Table, Martin, &T::NumeroGroupe), 0u);
  EXPECT_EQ(ContenuSiExiste(*Table, Martin), nullptr);
  // One field of each record of a list, in its order; the default for a number that is no record.
  EXPECT_EQ(ChampDesArticles(*Table, {Evry, Dupont, Martin, Evry}, &T::NumeroGroupe),
            (std::vector<Cardinal>{2, 1, 0, 2}));
  EXPECT_TRUE(ChampDesArticles(*Table, {}, &T::Age).empty());
}

TEST_F(OutilsTablesTest, RechercheTolerantAuxAccentsEtALaCasse) {
  EXPECT_EQ(ListeParTexteTolerant(Table->IndexNom, &T::Nom, u"EVRY", 2), std::vector<Cardinal>{Evry});
  EXPECT_EQ(ListeParTexteTolerant(Table->IndexNom, &T::Nom, u"évreux", 2), std::vector<Cardinal>{Evreux});
  EXPECT_TRUE(ListeParTexteTolerant(Table->IndexNom, &T::Nom, u"Evr", 2).empty());
  EXPECT_TRUE(ListeParTexteTolerant(Table->IndexNom, &T::Nom, u"Zola", 2).empty());
  // The unaccented spelling beside the accented one: both are met, the text is ambiguous.
  const Cardinal evrySansAccent = Table->Ajouter(u"Evry", 5, 1);
  EXPECT_EQ(ListeParTexteTolerant(Table->IndexNom, &T::Nom, u"évry", 2),
            (std::vector<Cardinal>{evrySansAccent, Evry}));
  EXPECT_EQ(ListeParTexteTolerant(Table->IndexNom, &T::Nom, u"évry", 1), std::vector<Cardinal>{evrySansAccent});
}

TEST_F(OutilsTablesTest, EtatPropreSuitLesTransactionsEtVider) {
  Table->FixerParDefaut(Dupont);
  Table->DebuterTransaction();
  Table->FixerParDefaut(Martin);  // the state alone changes: the level still saves it
  EXPECT_EQ(Table->EtatPropre().NumeroParDefaut, Martin);
  Table->AnnulerTransaction();
  EXPECT_EQ(Table->EtatPropre().NumeroParDefaut, Dupont);

  Table->DebuterTransaction();
  Table->Ajouter(u"Durand", 4, 30);
  Table->FixerParDefaut(Evry);
  Table->ValiderTransaction();
  EXPECT_EQ(Table->EtatPropre().NumeroParDefaut, Evry);

  Table->Vider();
  EXPECT_EQ(Table->EtatPropre().NumeroParDefaut, 0u);
  EXPECT_EQ(Table->NombreArticles(), 0);
}

TEST(OutilsTables, LibelleDUneValeurHorsLimitesRefuse) {
  static constexpr StringView libelles[] = {u"Un", u"Deux"};
  EXPECT_EQ(LibelleEnum(libelles, 1), u"Deux");
  for (const Integer valeur : {-1, 2, 255}) {
    try {
      LibelleEnum(libelles, valeur);
      ADD_FAILURE() << valeur;
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Valeur hors limites");
    }
  }
}

TEST(OutilsTables, LiensFormentUnCycle) {
  using L = std::vector<std::pair<Cardinal, Cardinal>>;
  const std::vector<std::pair<L, bool>> cas{
      {{}, false},
      {{{1, 2}, {2, 3}, {1, 4}}, false},           // a tree
      {{{1, 2}, {2, 3}, {3, 1}}, true},            // a loop of three
      {{{5, 5}}, true},                            // its own father
      {{{1, 2}, {2, 3}, {9, 8}, {8, 9}}, true},    // a loop beside a tree
      {{{3, 4}, {2, 3}, {1, 2}, {4, 5}}, false},   // a chain given backwards
  };
  for (const auto& [liens, cycle] : cas) EXPECT_EQ(OutilsTables::LiensFormentUnCycle(liens), cycle) << liens.size();
}

// The links as a table of (father, child) for the guard and the walk below.
using Liens = std::vector<std::pair<Cardinal, Cardinal>>;

TEST(OutilsTables, FormeraitUnCycle) {
  struct Cas {
    Liens Stockes;
    Cardinal Pere, Fils;
    bool Cycle;
  };
  const std::vector<Cas> cas{
      {{}, 7, 7, true},                                // its own father
      {{{1, 2}, {2, 3}}, 3, 1, true},                  // the root under its grandchild
      {{{1, 2}, {2, 3}}, 1, 3, false},                 // a shortcut down the tree
      {{{1, 3}, {2, 3}, {4, 2}}, 3, 4, true},          // through the second of two fathers
      {{{1, 3}, {2, 3}}, 3, 5, false},
      {{{1, 2}, {2, 1}}, 1, 9, false},                 // a stored loop ends the climb
      {{{1, 2}}, 0, 2, false},                         // 0 is no node
      {{{0, 2}}, 2, 0, false},
  };
  for (const Cas& c : cas) {
    const auto peres = [&](Cardinal ANoeud, std::vector<Cardinal>& APeres) {
      for (const auto& [pere, fils] : c.Stockes)
        if (fils == ANoeud) APeres.push_back(pere);
    };
    EXPECT_EQ(OutilsTables::FormeraitUnCycle(c.Pere, c.Fils, peres), c.Cycle) << c.Pere << " " << c.Fils;
  }
  // One father per node: the same climb.
  const auto pereDe = [](Cardinal ANoeud) { return ANoeud == 1 ? Cardinal(2) : ANoeud == 2 ? Cardinal(1) : ANoeud + 1; };
  EXPECT_TRUE(OutilsTables::FormeraitUnCyclePereUnique(3, 6, pereDe));
  EXPECT_FALSE(OutilsTables::FormeraitUnCyclePereUnique(1, 6, pereDe));  // the loop 1-2 ends it
}

TEST(OutilsTables, ParcoursDescendantsVoitChaqueNoeudUneFois) {
  const Liens liens{{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 1}, {4, 5}};  // a diamond and a loop
  OutilsTables::TParcoursDescendants parcours(1);
  std::vector<Cardinal> vus;
  for (Cardinal noeud = 0; parcours.Suivant(noeud);) {
    vus.push_back(noeud);
    for (const auto& [pere, fils] : liens)
      if (pere == noeud) parcours.Ajouter(fils);
  }
  std::sort(vus.begin(), vus.end());
  EXPECT_EQ(vus, (std::vector<Cardinal>{1, 2, 3, 4, 5}));
}

}  // namespace OutilsTablesTest
}  // namespace ql
