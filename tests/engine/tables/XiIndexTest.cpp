#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include "engine/tables/Xi.h"
#include "engine/tables/XiTestTypes.h"
#include "foundation/core/OptionsLibrairies.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace {

std::vector<Cardinal> Numeros(TIndexXi* AIndex) { return AIndex->ListeNumeros(); }

TEST(XiIndex, UniqueRefuseLesDoublonsMaisPasSaPropreCle) {
  auto t = NouvelleTableTest();
  auto* index = t->DeclarerIndex(true, {u"Libelle"});
  const Cardinal a = t->Creer(ArticleTest(u"Alpha", 1));
  t->Creer(ArticleTest(u"Beta", 2));
  // Strings compare without regard to case: a change of case only is a duplicate.
  EXPECT_EQ(t->Creer(ArticleTest(u"ALPHA")), 0u);
  EXPECT_EQ(t->DernierStatut(), -2);
  EXPECT_EQ(t->HookRefusant(), index);
  const TypeArticleTest memeCle = ArticleTest(u"Alpha", 99);
  EXPECT_TRUE(t->Modifier(a, &memeCle));
  const TypeArticleTest doublon = ArticleTest(u"beta");
  EXPECT_FALSE(t->Modifier(a, &doublon));
  EXPECT_EQ(t->DernierStatut(), -5);
  EXPECT_EQ(t->NombreArticles(), 2);
  EXPECT_EQ(index->ChercherPremier(ArticleTest(u"bEtA"), 0), 2u);
}

TEST(XiIndex, OrdreDesClesEgales) {
  auto t = NouvelleTableTest();
  for (Integer i = 0; i < 5; ++i) t->Creer(ArticleTest(u"x", i < 2 ? 1 : 7));
  auto* index = t->DeclarerIndex(false, {u"Valeur"});
  // Records 5, 3 and 4 enter with equal keys in that order: listed by number.
  const TypeArticleTest sept = ArticleTest(u"y", 7);
  for (Cardinal n : {5u, 3u, 4u}) t->Modifier(n, &sept);
  EXPECT_EQ(Numeros(index), (std::vector<Cardinal>{1, 2, 3, 4, 5}));
  EXPECT_EQ(index->ChercherNumeros(ArticleTest(u"", 7), 0), (std::vector<Cardinal>{3, 4, 5}));
  EXPECT_EQ(index->CompterEgaux(ArticleTest(u"", 7), 0), 3);
  EXPECT_EQ(index->CompterEgaux(ArticleTest(u"", 6), 0), 0);
}

// Some records enter as unique entries, the others as non-unique ones.
class TXiMixte : public TXiC<TypeArticleTest> {
 public:
  TXiMixte() {
    Index = DeclarerIndexFiltreMethode({u"Valeur"}, Delegate<TypeModeIndexation(const TypeArticleTest&)>(
                                                        this, &TXiMixte::Filtrer));
  }
  TypeModeIndexation Filtrer(const TypeArticleTest& a) const {
    if (a.Code == 0) return TypeModeIndexation::modeNonIndexe;
    return a.Code == 1 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
  }
  TIndexComparaison<TypeArticleTest>* Index;
};

TEST(XiIndex, EntreesUniquesDAbordPuisParNumero) {
  Possede<TXiMixte> t(Construire<TXiMixte>());
  auto article = [](Integer valeur, Cardinal code) {
    TypeArticleTest a = ArticleTest(u"", valeur);
    a.Code = code;
    return a;
  };
  t->Creer(article(5, 1));  // 1: unique
  t->Creer(article(5, 2));  // 2: non-unique entries may share the key of a unique one
  t->Creer(article(5, 0));  // 3: not indexed
  t->Creer(article(5, 2));  // 4
  t->Creer(article(3, 2));  // 5
  EXPECT_EQ(Numeros(t->Index), (std::vector<Cardinal>{5, 1, 2, 4}));
  EXPECT_EQ(t->Creer(article(5, 1)), 0u);  // a unique entry may not share its key
  EXPECT_EQ(t->Creer(article(3, 1)), 0u);  // not even with a non-unique one
  const TypeArticleTest sortie = article(5, 0);
  t->Modifier(1, &sortie);
  EXPECT_EQ(Numeros(t->Index), (std::vector<Cardinal>{5, 2, 4}));
  const TypeArticleTest unique = article(5, 1);
  EXPECT_FALSE(t->Modifier(3, &unique));
  EXPECT_EQ(t->Index->TrierNumeros({3, 4, 1, 2, 4, 5, 9}, true), (std::vector<Cardinal>{5, 2, 4}));
  EXPECT_EQ(t->Index->TrierNumeros({4, 2, 4}, false), (std::vector<Cardinal>{2, 4, 4}));
}

TEST(XiIndex, CardinalCompareEnEntierSigneEtInversion) {
  auto t = NouvelleTableTest();
  auto* parParent = t->DeclarerIndex(false, {u"NumeroParent"});
  auto* inverse = t->DeclarerIndex(false, {u"!Valeur", u"Libelle"});
  t->Creer(ArticleTest(u"b", 1, true, 0x80000000u));  // 1: negative as a signed value
  t->Creer(ArticleTest(u"a", 1, true, 1));           // 2
  t->Creer(ArticleTest(u"c", 9, true, 0));           // 3
  EXPECT_EQ(Numeros(parParent), (std::vector<Cardinal>{1, 3, 2}));
  EXPECT_EQ(Numeros(inverse), (std::vector<Cardinal>{3, 2, 1}));
  EXPECT_EQ(inverse->ChercherPremier(ArticleTest(u"", 1), 1), 2u);
  EXPECT_EQ(inverse->ChercherPremier(ArticleTest(u"zzz", 1), 0), 0u);
}

TEST(XiIndex, FiltreSurBooleenFaux) {
  auto t = NouvelleTableTest();
  auto* invisibles = t->DeclarerIndexFiltre(false, {u"Libelle"}, u"!Visible");
  auto* visibles = t->DeclarerIndexFiltre(true, {u"Libelle"}, u"Visible");
  t->Creer(ArticleTest(u"a", 0, true));
  t->Creer(ArticleTest(u"b", 0, false));
  t->Creer(ArticleTest(u"c", 0, false));
  EXPECT_EQ(Numeros(invisibles), (std::vector<Cardinal>{2, 3}));
  EXPECT_EQ(Numeros(visibles), (std::vector<Cardinal>{1}));
  const TypeArticleTest visible = ArticleTest(u"b", 0, true);
  t->Modifier(2, &visible);
  EXPECT_EQ(Numeros(invisibles), (std::vector<Cardinal>{3}));
  EXPECT_EQ(Numeros(visibles), (std::vector<Cardinal>{1, 2}));
  EXPECT_FALSE(invisibles->EstNonFiltre());
  EXPECT_THROW(t->DeclarerIndexFiltre(false, {u"Libelle"}, u"Absent"), EExceptionErreurCreationIndex);
  EXPECT_THROW(t->DeclarerIndex(false, {u"Inconnu"}), EExceptionErreurCreationIndex);
}

TEST(XiIndex, RangsAuxBornes) {
  auto t = NouvelleTableTest();
  auto* index = t->DeclarerIndex(false, {u"Valeur"});
  bool trouve = true;
  const TypeArticleTest c3 = ArticleTest(u"", 3), c99 = ArticleTest(u"", 99), c20 = ArticleTest(u"", 20),
                        c15 = ArticleTest(u"", 15);
  EXPECT_EQ(index->ChercherRang(&c3, 0, trouve), 1);
  EXPECT_FALSE(trouve);
  for (Integer v : {10, 20, 30}) t->Creer(ArticleTest(u"", v));
  EXPECT_EQ(index->ChercherRang(&c99, 0, trouve), 4);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(index->ChercherRang(&c20, 0, trouve), 2);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(index->ChercherRang(&c15, 0, trouve), 2);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(index->NumeroDeRang(0), 0u);
  EXPECT_EQ(index->NumeroDeRang(4), 0u);
  EXPECT_EQ(index->RangDeNumero(3), 3);
  EXPECT_EQ(index->RangDeNumero(7), 0);
}

TEST(XiIndex, ParcoursDepuisUneCleEtSuivant) {
  auto t = NouvelleTableTest();
  auto* index = t->DeclarerIndex(false, {u"Valeur", u"Libelle"});
  for (Integer i = 0; i < 10; ++i) t->Creer(ArticleTest(IntToStr(Int64(9 - i)), i % 3));
  TypeParcoursIndexT<TypeArticleTest> p;
  EXPECT_TRUE(index->DebuterParcoursCle(p, ArticleTest(u"", 1), 1));
  std::vector<String> vus;
  TypeArticleTest lu;
  while (index->ParcoursSuivantLire(p, lu) && lu.Valeur == 1) vus.push_back(lu.Libelle);
  EXPECT_EQ(vus, (std::vector<String>{u"2", u"5", u"8"}));
  // A record deleted under a walk: the walk goes on after its place.
  index->DebuterParcours(p);
  ASSERT_TRUE(index->ParcoursSuivant(p));
  const Cardinal premier = p.FNumero;
  ASSERT_TRUE(index->ParcoursSuivant(p));
  const Cardinal second = p.FNumero;
  t->Supprimer(premier);
  ASSERT_TRUE(index->ParcoursSuivant(p));
  EXPECT_EQ(index->RangDeNumero(p.FNumero), index->RangDeNumero(second) + 1);
  Integer reste = 0;
  while (index->ParcoursSuivant(p)) ++reste;
  EXPECT_EQ(p.FArticle, t->ArticleVide());
  EXPECT_EQ(reste, 7);  // 9 entries: 2 before the deletion, 1 just after

  TypeArticleTest cle = ArticleTest(u"5", 2);
  EXPECT_EQ(index->ChercherEtLire(cle, 0), 0u);
  cle = ArticleTest(u"5", 1);
  cle.Code = 77;
  EXPECT_NE(index->ChercherEtLire(cle, 0), 0u);
  EXPECT_EQ(cle.Code, 0u);  // the whole record was read
}

TEST(XiIndex, IndexDeclareSurTableRemplie) {
  auto t = NouvelleTableTest();
  for (Integer v : {3, 1, 2}) t->Creer(ArticleTest(u"", v));
  auto* index = t->DeclarerIndex(true, {u"Valeur"});
  EXPECT_EQ(Numeros(index), (std::vector<Cardinal>{2, 3, 1}));
  index->RetirerDeTable();
  t->Creer(ArticleTest(u"", 0));
  EXPECT_EQ(Numeros(index), (std::vector<Cardinal>{2, 3, 1}));
  TObject::Free(index);
}

TEST(XiIndex, CreationsNonUniquesEnMasseFusionneesUneFois) {
  auto t = NouvelleTableTest();
  auto* index = t->DeclarerIndex(false, {u"Valeur"});
  for (Integer i = 0; i < 2000; ++i) t->Creer(ArticleTest(u"", (i * 7919) % 1000));
  std::vector<Cardinal> l = Numeros(index);
  ASSERT_EQ(l.size(), 2000u);
  for (std::size_t i = 1; i < l.size(); ++i) {
    const auto* a = static_cast<const TypeArticleTest*>(t->ContenuDe(l[i - 1]));
    const auto* b = static_cast<const TypeArticleTest*>(t->ContenuDe(l[i]));
    ASSERT_TRUE(a->Valeur < b->Valeur || (a->Valeur == b->Valeur && l[i - 1] < l[i]));
  }
  // A few more into a long list, then a full rebuild order check.
  for (Integer i = 0; i < 10; ++i) t->Creer(ArticleTest(u"", 500));
  EXPECT_EQ(index->CompterEgaux(ArticleTest(u"", 500), 0), 12);
}

// A load in one step leaves what creations one by one would leave, or, where one record would be
// refused, nothing at all (the caller then goes one by one).
TEST(XiIndex, ChargementEnBlocCommeUnParUnOuRien) {
  struct Cas {
    const char* Nom;
    std::vector<TypeArticleTest> Contenus;
    bool EnBloc;
  };
  auto article = [](const String& libelle, Integer valeur, Cardinal code) {
    TypeArticleTest a = ArticleTest(libelle, valeur);
    a.Code = code;
    return a;
  };
  // Enough records for the sort by key bytes of the integer index: distinct values in a shuffled
  // order, one record in three a non-unique entry; then record `a` given the value of record `b`.
  const auto beaucoup = [&](Integer a, Integer b) {
    std::vector<TypeArticleTest> r;
    for (Integer i = 0; i < 600; ++i) r.push_back(article(IntToStr(i), (i * 7919) % 600, i % 3 == 0 ? 2 : 1));
    if (a >= 0) r[std::size_t(a)].Valeur = r[std::size_t(b)].Valeur;
    return r;
  };
  const Cas cas[] = {
      {"distinct keys", {article(u"b", 2, 1), article(u"a", 3, 2), article(u"c", 1, 0), article(u"d", 1, 1)}, true},
      {"many distinct integer keys", beaucoup(-1, 0), true},
      {"many, two non-unique entries share a key", beaucoup(552, 3), true},
      {"many, a unique entry shares a key far before it", beaucoup(550, 3), false},
      {"equal non-unique entries", {article(u"a", 5, 2), article(u"b", 5, 2), article(u"c", 5, 0)}, true},
      // Strings compare without regard to case.
      {"duplicate unique key", {article(u"a", 1, 0), article(u"A", 2, 0)}, false},
      {"unique entry beside a non-unique one", {article(u"a", 3, 2), article(u"b", 3, 1)}, false},
      {"nothing", {}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Possede<TXiMixte> enBloc(Construire<TXiMixte>()), unParUn(Construire<TXiMixte>());
    auto* libelle = enBloc->DeclarerIndex(true, {u"Libelle"});
    auto* valeur = enBloc->DeclarerIndex(false, {u"Valeur", u"Libelle"});
    auto* libelle1 = unParUn->DeclarerIndex(true, {u"Libelle"});
    auto* valeur1 = unParUn->DeclarerIndex(false, {u"Valeur", u"Libelle"});
    std::vector<const void*> contenus;
    for (const TypeArticleTest& a : c.Contenus) {
      contenus.push_back(&a);
      unParUn->Creer(a);
    }
    Cardinal premier = 99;
    ASSERT_EQ(enBloc->CreerEnBloc(contenus, premier), c.EnBloc);
    if (!c.EnBloc) {
      EXPECT_EQ(premier, 0u);
      EXPECT_EQ(enBloc->NombreArticles(), 0);
      EXPECT_EQ(enBloc->NombrePositions(), 0);
      EXPECT_TRUE(Numeros(libelle).empty());
      EXPECT_TRUE(Numeros(valeur).empty());
      EXPECT_TRUE(Numeros(enBloc->Index).empty());
      continue;
    }
    EXPECT_EQ(premier, c.Contenus.empty() ? 0u : 1u);
    EXPECT_EQ(Etat(*enBloc), Etat(*unParUn));
    EXPECT_EQ(Numeros(libelle), Numeros(libelle1));
    EXPECT_EQ(Numeros(valeur), Numeros(valeur1));
    EXPECT_EQ(Numeros(enBloc->Index), Numeros(unParUn->Index));
    // The table then goes on as usual: a duplicate is still refused, a rollback still undoes.
    if (!c.Contenus.empty()) {
      EXPECT_EQ(enBloc->Creer(article(c.Contenus[0].Libelle, 9, 0)), 0u);
      EXPECT_EQ(enBloc->HookRefusant(), libelle);
      const auto avant = Etat(*enBloc);
      enBloc->DebuterTransaction();
      enBloc->Supprimer(1);
      enBloc->Creer(article(u"z", 0, 1));
      enBloc->AnnulerTransaction();
      EXPECT_EQ(Etat(*enBloc), avant);
      EXPECT_EQ(Numeros(libelle), Numeros(libelle1));
    }
  }
}

// Keys whose first field comes in order are sorted one run of equal first fields at a time: the
// load leaves what creations one by one leave, with long runs and short ones, signed values,
// a descending part, the first field out of order, and a duplicate inside a run still refused.
TEST(XiIndex, ChargementEnBlocParSeriesDuPremierChamp) {
  struct Cas {
    const char* Nom;
    std::vector<Integer> TaillesSeries;
    bool ParentsEnOrdre;
    Integer Doublon;  // this record takes the key of the next one
    // The values of a run: i * Pas + Decalage, shuffled (four varying bytes by default, three, an
    // odd count of passes, with a step of 240 from 0).
    Integer Pas = 37;
    Integer Decalage = -5000;
  };
  const Cas cas[] = {
      {"long runs in order", {300, 700, 260}, true, -1},
      {"long runs, three varying bytes", {300, 400}, true, -1, 240, 0},
      {"short runs in order", {40, 100, 90, 30}, true, -1},
      {"runs of one record beside a long one", {1, 500, 3}, true, -1},
      {"first field out of order", {300, 300}, false, -1},
      {"duplicate inside a long run", {300, 400}, true, 350},
      {"duplicate inside a short run", {200, 100}, true, 250},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<TypeArticleTest> contenus;
    std::mt19937 alea(5);
    for (std::size_t p = 0; p < c.TaillesSeries.size(); ++p) {
      std::vector<Integer> valeurs(std::size_t(c.TaillesSeries[p]));
      for (std::size_t i = 0; i < valeurs.size(); ++i) valeurs[i] = Integer(i) * c.Pas + c.Decalage;
      std::shuffle(valeurs.begin(), valeurs.end(), alea);
      for (Integer v : valeurs) {
        TypeArticleTest a = ArticleTest(u"", v);
        a.NumeroParent = Cardinal(p + 1);
        contenus.push_back(a);
      }
    }
    if (!c.ParentsEnOrdre)
      for (std::size_t i = 0; i < contenus.size(); i += 2) contenus[i].NumeroParent += 7;
    if (c.Doublon >= 0) contenus[std::size_t(c.Doublon)].Valeur = contenus[std::size_t(c.Doublon) + 1].Valeur;

    Possede<TXiMixte> enBloc(Construire<TXiMixte>()), unParUn(Construire<TXiMixte>());
    auto* cle = enBloc->DeclarerIndex(true, {u"NumeroParent", u"Valeur"});
    auto* descendante = enBloc->DeclarerIndex(false, {u"NumeroParent", u"!Valeur"});
    auto* cle1 = unParUn->DeclarerIndex(true, {u"NumeroParent", u"Valeur"});
    auto* descendante1 = unParUn->DeclarerIndex(false, {u"NumeroParent", u"!Valeur"});
    std::vector<const void*> pointeurs;
    for (const TypeArticleTest& a : contenus) {
      pointeurs.push_back(&a);
      unParUn->Creer(a);
    }
    Cardinal premier = 0;
    ASSERT_EQ(enBloc->CreerEnBloc(pointeurs, premier), c.Doublon < 0);
    if (c.Doublon >= 0) {
      EXPECT_EQ(enBloc->NombreArticles(), 0);
      continue;
    }
    EXPECT_EQ(Numeros(cle), Numeros(cle1));
    EXPECT_EQ(Numeros(descendante), Numeros(descendante1));
    // The order is the keys' order, whatever the one-by-one side does.
    const std::vector<Cardinal> liste = Numeros(cle);
    ASSERT_EQ(liste.size(), contenus.size());
    for (std::size_t i = 1; i < liste.size(); ++i) {
      const TypeArticleTest& a = contenus[liste[i - 1] - 1];
      const TypeArticleTest& b = contenus[liste[i] - 1];
      ASSERT_LT(std::make_pair(a.NumeroParent, a.Valeur), std::make_pair(b.NumeroParent, b.Valeur)) << i;
    }
  }
}

// A large load whose integer indexes judge it on threads of their own, beside the string index
// and the filtered one judged here: what creations one by one leave (the non-unique indexes
// placed with the load, their stored keys checked against the records), or nothing when a
// duplicate is met in an index judged on either side.
TEST(XiIndex, ChargementEnBlocSurPlusieursFilsCommeUnParUnOuRien) {
  struct Cas {
    const char* Nom;
    Integer Doublon;  // this record takes the key of the record 7,000 further
    bool DoublonLibelle;
  };
  const Cas cas[] = {
      {"no duplicate", -1, false},
      {"duplicate in an index judged on another thread", 9000, false},
      {"duplicate in the string index judged here", 9000, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    constexpr Integer Nombre = 20000;
    std::vector<TypeArticleTest> contenus;
    contenus.reserve(Nombre);
    for (Integer i = 0; i < Nombre; ++i) {
      TypeArticleTest a = ArticleTest(IntToStr(i), Integer((i * 7919) % Nombre) - 3000);
      a.NumeroParent = Cardinal(i % 97);
      a.Code = i % 5 == 0 ? 2 : 1;
      contenus.push_back(a);
    }
    if (c.Doublon >= 0) {
      TypeArticleTest& a = contenus[std::size_t(c.Doublon)];
      const TypeArticleTest& b = contenus[std::size_t(c.Doublon) + 7000];
      if (c.DoublonLibelle)
        a.Libelle = b.Libelle;
      else
        a.Valeur = b.Valeur;
    }
    Possede<TXiMixte> tables[2] = {Possede<TXiMixte>(Construire<TXiMixte>()), Possede<TXiMixte>(Construire<TXiMixte>())};
    std::vector<TIndexXi*> index[2];
    for (int k = 0; k < 2; ++k) {
      index[k] = {tables[k]->Index,
                  tables[k]->DeclarerIndex(true, {u"Valeur"}),
                  tables[k]->DeclarerIndex(true, {u"NumeroParent", u"!Valeur"}),
                  tables[k]->DeclarerIndex(false, {u"NumeroParent"}),
                  tables[k]->DeclarerIndex(false, {u"Code", u"NumeroParent"}),
                  tables[k]->DeclarerIndex(true, {u"Libelle"})};
    }
    std::vector<const void*> pointeurs;
    for (const TypeArticleTest& a : contenus) {
      pointeurs.push_back(&a);
      tables[1]->Creer(a);
    }
    // The self-check of the indexes runs after the load.
    const bool verifier = std::exchange(OptionsLibrairies::Options.xi.verifindexes, true);
    Cardinal premier = 0;
    const bool enBloc = tables[0]->CreerEnBloc(pointeurs, premier);
    OptionsLibrairies::Options.xi.verifindexes = verifier;
    ASSERT_EQ(enBloc, c.Doublon < 0);
    if (c.Doublon >= 0) {
      EXPECT_EQ(tables[0]->NombreArticles(), 0);
      for (TIndexXi* i : index[0]) EXPECT_TRUE(Numeros(i).empty());
      continue;
    }
    EXPECT_EQ(Etat(*tables[0]), Etat(*tables[1]));
    for (std::size_t i = 0; i < index[0].size(); ++i) EXPECT_EQ(Numeros(index[0][i]), Numeros(index[1][i])) << i;
    // Changes and their rollback go on as usual on the indexes placed with the load.
    const auto avant = Etat(*tables[0]);
    tables[0]->DebuterTransaction();
    tables[0]->Supprimer(5);
    TypeArticleTest change = contenus[10];
    change.NumeroParent = 3;
    ASSERT_TRUE(tables[0]->Modifier(11, &change));
    tables[0]->AnnulerTransaction();
    EXPECT_EQ(Etat(*tables[0]), avant);
    for (std::size_t i = 0; i < index[0].size(); ++i) EXPECT_EQ(Numeros(index[0][i]), Numeros(index[1][i])) << i;
  }
}

TEST(XiIndex, ChargementEnBlocSeulementDansUneTableVideHorsTransaction) {
  const TypeArticleTest a = ArticleTest(u"a", 1), b = ArticleTest(u"b", 2);
  const std::vector<const void*> contenus{&a, &b};
  Cardinal premier = 0;
  {
    auto t = NouvelleTableTest();
    t->Creer(ArticleTest(u"x"));
    EXPECT_FALSE(t->CreerEnBloc(contenus, premier));
    EXPECT_EQ(t->NombreArticles(), 1);
  }
  {
    auto t = NouvelleTableTest();
    t->DebuterTransaction();
    EXPECT_FALSE(t->CreerEnBloc(contenus, premier));
    t->ValiderTransaction();
    EXPECT_TRUE(t->CreerEnBloc(contenus, premier));
    EXPECT_EQ(t->NombreArticles(), 2);
  }
  {
    // A hook that cannot take a load at once: one by one.
    auto t = NouvelleTableTest();
    TListeNumerosArticles* liste = Construire<TListeNumerosArticles>(t.get());
    EXPECT_FALSE(t->CreerEnBloc(contenus, premier));
    EXPECT_EQ(t->NombreArticles(), 0);
    EXPECT_EQ(liste->Count(), 0);
  }
}

// Counts the modifications a table goes through.
class TCompteurModifications : public THookXi {
 public:
  using THookXi::THookXi;
  void ApresModification(Cardinal) override { ++Nombre; }
  TObject* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(TObject*) override {}
  void ValidationTransaction(TObject*) override {}
  Integer Nombre = 0;
};

std::vector<Cardinal> Codes(const TXi& t) {
  std::vector<Cardinal> r;
  for (Cardinal n : t) r.push_back(static_cast<const TypeArticleTest*>(t.ContenuDe(n))->Code);
  return r;
}

TEST(XiChampsCalcules, ChampTriNeReecritQueSiLOrdreChange) {
  auto t = NouvelleTableTest();
  for (Integer v : {30, 10, 20}) t->Creer(ArticleTest(u"", v));
  auto* compteur = Construire<TCompteurModifications>(t.get());
  t->AjouterHook(compteur);
  IPtr<IChampTri> tri;
  CreerChampTri(t.get(), t->GetInfosChamps()->GetInfoChamp(u"Code"), tri,
                TComparateurContenuSimple_(+[](const void* a, const void* b) -> Integer {
                  return static_cast<const TypeArticleTest*>(a)->Valeur - static_cast<const TypeArticleTest*>(b)->Valeur;
                }));
  tri->Update();
  EXPECT_EQ(Codes(*t), (std::vector<Cardinal>{3, 1, 2}));
  EXPECT_EQ(compteur->Nombre, 3);
  tri->Update();
  EXPECT_EQ(compteur->Nombre, 3);  // already in order: nothing rewritten
  const TypeArticleTest premier = [&] {
    TypeArticleTest a;
    t->Lire(1, a);
    a.Valeur = 0;
    return a;
  }();
  t->Modifier(1, &premier);
  tri->Update();
  EXPECT_EQ(Codes(*t), (std::vector<Cardinal>{1, 2, 3}));
}

TEST(XiChampsCalcules, ChampTriAvecParenteSuitLArbre) {
  auto t = NouvelleTableTest();
  // Roots 1 (value 20) and 2 (value 10); 3 (value 5) and 4 (value 1) under 1; 5 (value 0) under 3.
  t->Creer(ArticleTest(u"", 20, true, 0));
  t->Creer(ArticleTest(u"", 10, true, 0));
  t->Creer(ArticleTest(u"", 5, true, 1));
  t->Creer(ArticleTest(u"", 1, true, 1));
  t->Creer(ArticleTest(u"", 0, true, 3));
  IPtr<IChampTri> tri;
  CreerChampTriAvecParente(t.get(), t->GetInfosChamps()->GetInfoChamp(u"Code"),
                           t->GetInfosChamps()->GetInfoChamp(u"NumeroParent"), tri,
                           TComparateurContenuSimple_(+[](const void* a, const void* b) -> Integer {
                             return static_cast<const TypeArticleTest*>(a)->Valeur -
                                    static_cast<const TypeArticleTest*>(b)->Valeur;
                           }));
  tri->Update();
  // Order: 2, 1, 4, 3, 5 (each record after its ancestors, siblings by value).
  EXPECT_EQ(Codes(*t), (std::vector<Cardinal>{2, 1, 4, 3, 5}));
}

TEST(XiChampsCalcules, BooleenCalculeParentsDAbord) {
  auto t = NouvelleTableTest();
  // 1 <- 2 <- 3, and 4 alone; a record is visible when its value is positive and its parent is.
  t->Creer(ArticleTest(u"", 1, false, 3));
  t->Creer(ArticleTest(u"", 1, false, 0));
  t->Creer(ArticleTest(u"", 1, false, 2));
  t->Creer(ArticleTest(u"", -1, true, 0));
  TXi* table = t.get();
  struct Calcul {
    TXi* Table;
    bool Visible(Cardinal n) {
      const auto* a = static_cast<const TypeArticleTest*>(Table->ContenuDe(n));
      if (a->Valeur <= 0) return false;
      return a->NumeroParent == 0 || bool(static_cast<const TypeArticleTest*>(Table->ContenuDe(a->NumeroParent))->Visible);
    }
  } calcul{table};
  IPtr<IMajChampBool> maj;
  CreerCalculChampBoolAvecParente(table, t->GetInfosChamps()->GetInfoChamp(u"Visible"),
                                  t->GetInfosChamps()->GetInfoChamp(u"NumeroParent"), maj,
                                  TCalculBool(&calcul, &Calcul::Visible));
  maj->Update();
  std::vector<bool> visibles;
  for (Cardinal n : *t) visibles.push_back(bool(static_cast<const TypeArticleTest*>(t->ContenuDe(n))->Visible));
  EXPECT_EQ(visibles, (std::vector<bool>{true, true, true, false}));
}

// --- Walks over a changing index -----------------------------------------------------------------

namespace parcours {

// Records 1 to 5 with values 10 to 50; AAction runs at each visit. At most 40 visits, so a walk
// that would never end shows as a long list instead of hanging the test.
std::vector<Cardinal> Parcourir(TXiTest& ATable, TIndexXi* AIndex,
                                const std::function<void(TXiTest&, Cardinal)>& AAction) {
  TypeParcoursIndex p;
  Xi::InitialiserParcoursIndex(p, AIndex);
  std::vector<Cardinal> vus;
  while (vus.size() < 40 && Xi::AvancerParcoursIndex(p)) {
    vus.push_back(p.FNumero);
    AAction(ATable, p.FNumero);
  }
  return vus;
}

void Valeur(TXiTest& t, Cardinal n, Integer v) {
  TypeArticleTest a;
  t.Lire(n, a);
  a.Valeur = v;
  t.Modifier(n, &a);
}

struct Cas {
  const char* Nom;
  std::function<void(TXiTest&, Cardinal)> Action;
  std::vector<Cardinal> Attendus;
};

TEST(XiIndex, ParcoursDontLesArticlesBougent) {
  const std::vector<Cas> cas = {
      {"rien ne bouge", [](TXiTest&, Cardinal) {}, {1, 2, 3, 4, 5}},
      {"en avant: la suite apres sa nouvelle place",
       [](TXiTest& t, Cardinal n) { if (n == 2) Valeur(t, 2, 45); }, {1, 2, 5}},
      {"en avant d'un rang", [](TXiTest& t, Cardinal n) { if (n == 2) Valeur(t, 2, 35); }, {1, 2, 4, 5}},
      {"en arriere: le parcours s'arrete", [](TXiTest& t, Cardinal n) { if (n == 3) Valeur(t, 3, 5); }, {1, 2, 3}},
      {"chaque article vu passe en tete",
       [](TXiTest& t, Cardinal n) { Valeur(t, n, -Integer(n)); }, {1, 2}},
      {"chaque article vu prend la plus petite cle", [](TXiTest& t, Cardinal n) { Valeur(t, n, 0); }, {1, 2, 3, 4, 5}},
      {"l'article courant supprime", [](TXiTest& t, Cardinal n) { if (n == 2) t.Supprimer(2); }, {1, 2, 3, 4, 5}},
      {"chaque article vu supprime", [](TXiTest& t, Cardinal n) { t.Supprimer(n); }, {1, 2, 3, 4, 5}},
      {"un article deja vu supprime", [](TXiTest& t, Cardinal n) { if (n == 3) t.Supprimer(1); }, {1, 2, 3, 4, 5}},
      {"un article a venir supprime", [](TXiTest& t, Cardinal n) { if (n == 2) t.Supprimer(4); }, {1, 2, 3, 5}},
      {"l'article courant sort du filtre",
       [](TXiTest& t, Cardinal n) {
         TypeArticleTest a;
         t.Lire(n, a);
         a.Visible = false;
         if (n == 2) t.Modifier(n, &a);
       },
       {1, 2, 3, 4, 5}},
  };
  for (const Cas& c : cas) {
    auto t = NouvelleTableTest();
    auto* index = t->DeclarerIndexFiltre(false, {u"Valeur"}, u"Visible");
    for (Integer v = 10; v <= 50; v += 10) t->Creer(ArticleTest(u"", v));
    EXPECT_EQ(Parcourir(*t, index, c.Action), c.Attendus) << c.Nom;
  }
}

// The walk in number order follows deletions the same way.
TEST(XiIndex, ParcoursEnOrdreDeNumerosSuitLesSuppressions) {
  const std::vector<Cas> cas = {
      {"l'article courant supprime", [](TXiTest& t, Cardinal n) { if (n == 2) t.Supprimer(2); }, {1, 2, 3, 4, 5}},
      {"chaque article vu supprime", [](TXiTest& t, Cardinal n) { t.Supprimer(n); }, {1, 2, 3, 4, 5}},
      {"un article deja vu supprime", [](TXiTest& t, Cardinal n) { if (n == 3) t.Supprimer(1); }, {1, 2, 3, 4, 5}},
      {"un article a venir supprime", [](TXiTest& t, Cardinal n) { if (n == 2) t.Supprimer(4); }, {1, 2, 3, 5}},
      {"les cles changent sans effet", [](TXiTest& t, Cardinal n) { Valeur(t, n, -Integer(n)); }, {1, 2, 3, 4, 5}},
  };
  for (const Cas& c : cas) {
    auto t = NouvelleTableTest();
    for (Integer v = 10; v <= 50; v += 10) t->Creer(ArticleTest(u"", v));
    EXPECT_EQ(Parcourir(*t, t->IndexCreation(), c.Action), c.Attendus) << c.Nom;
  }
}

}  // namespace parcours

TEST(XiIndex, ListeDesIndexUniquesDansLOrdreDesHooks) {
  auto t = NouvelleTableTest();
  auto* code = t->DeclarerIndex(true, {u"Code"});
  t->DeclarerIndex(false, {u"Valeur"});
  t->DeclarerIndexFiltre(true, {u"Libelle"}, u"Visible");  // filtered: not a plain unique index
  auto* libelle = t->DeclarerIndex(true, {u"Libelle", u"Valeur"});
  EXPECT_EQ(Xi::ListeIndexUniques(t.get()), (std::vector<TIndexComparaison_*>{code, libelle}));
  EXPECT_TRUE(Xi::ListeIndexUniques(NouvelleTableTest().get()).empty());
}

// The self-check runs after every insertion of a unique entry when it is on: an order broken
// behind the index's back is reported by the next insertion, whichever way the entry comes in.
TEST(XiIndex, VerificationApresChaqueInsertionUnique) {
  struct CasVerif {
    const char* Nom;
    Cardinal CodeAvant;  // 0 not indexed, 1 unique, 2 non-unique; the record exists beforehand when not 9
  };
  const std::vector<CasVerif> cas = {
      {"creation", 9}, {"non indexe devenu unique", 0}, {"non unique devenu unique", 2}, {"unique deplace", 1}};
  for (const CasVerif& c : cas) {
    Possede<TXiMixte> t(Construire<TXiMixte>());
    auto article = [](Integer valeur, Cardinal code) {
      TypeArticleTest a = ArticleTest(u"", valeur);
      a.Code = code;
      return a;
    };
    for (Integer v : {10, 20, 30}) t->Creer(article(v, 1));
    if (c.CodeAvant != 9) t->Creer(article(40, c.CodeAvant));
    t->Index->NombreElements();
    // 10 20 30 becomes 25 20 30: out of order.
    const_cast<TypeArticleTest*>(static_cast<const TypeArticleTest*>(t->ContenuDe(1)))->Valeur = 25;
    OptionsLibrairies::Options.xi.verifindexes = true;
    try {
      if (c.CodeAvant == 9) {
        t->Creer(article(50, 1));
      } else {
        const TypeArticleTest unique = article(50, 1);
        t->Modifier(4, &unique);
      }
      ADD_FAILURE() << c.Nom << ": no check";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Erreur de tri !") << c.Nom;
    }
    OptionsLibrairies::Options.xi.verifindexes = false;
  }
}

}  // namespace
