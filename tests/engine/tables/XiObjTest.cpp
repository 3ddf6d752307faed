#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/tables/Xi.h"
#include "engine/tables/XiTestTypes.h"
#include "foundation/core/OptionsLibrairies.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace {

std::vector<Cardinal> Creer(TXiTest& t, std::initializer_list<const char16_t*> libelles) {
  std::vector<Cardinal> r;
  for (const char16_t* l : libelles) r.push_back(t.Creer(ArticleTest(l)));
  return r;
}

// Refuses what the test tells it to, and counts what it is told.
class THookEspion : public THookXi {
  QL_CLASS(THookEspion, THookXi)

 public:
  using THookXi::THookXi;
  bool AvantCreation(Cardinal, const void*) override { return !RefuserCreation; }
  bool AvantSuppression(Cardinal, const void*) override { return !RefuserSuppression; }
  void ApresSuppression(Cardinal n) override { Supprimes.push_back(n); }
  TObject* DebutTransaction() override {
    ++Debuts;
    return nullptr;
  }
  void AnnulationTransaction(TObject*) override { ++Annulations; }
  void ValidationTransaction(TObject*) override { ++Validations; }

  bool RefuserCreation = false;
  bool RefuserSuppression = false;
  std::vector<Cardinal> Supprimes;
  Integer Debuts = 0, Annulations = 0, Validations = 0;
};

// The first position whose number reaches a threshold, from a start position, found wherever it
// lies: in the last blocks (probed first), deeper in the list, before the start, or nowhere.
TEST(ListeNumerosTriee, PremierVraiPartoutDansLesBlocs) {
  TListeNumerosTriee l;
  std::vector<Cardinal> valeurs;
  for (Cardinal v = 0; v < 6000; v += 2) valeurs.push_back(v);
  l.Assign(TOpenArray<Cardinal>(valeurs.data(), valeurs.size()));
  // Insertions near the end and in the middle split blocks: blocks of uneven sizes.
  std::mt19937 alea(5);
  for (int i = 0; i < 1500; ++i) {
    const Cardinal v = 2 * Cardinal(alea() % 3000) + 1;
    const auto it = std::lower_bound(valeurs.begin(), valeurs.end(), v);
    l.InsererA(Integer(it - valeurs.begin()), v);
    valeurs.insert(it, v);
  }
  ASSERT_EQ(l.Items(), valeurs);
  const Integer n = Integer(valeurs.size());
  const auto attendu = [&](Cardinal seuil, Integer debut) {
    for (Integer i = std::max(debut, 0); i < n; ++i)
      if (valeurs[std::size_t(i)] >= seuil) return i;
    return n;
  };
  for (const Cardinal seuil : {0u, 1u, 2u, 777u, 3001u, 5000u, 5700u, 5901u, 5990u, 5997u, 5998u, 5999u, 6000u})
    for (const Integer debut : {0, 1, 500, n / 2, n - 1000, n - 3, n - 1, n}) {
      const Integer r = l.PremierVrai([seuil](Cardinal v) { return v >= seuil; }, debut);
      EXPECT_EQ(r, attendu(seuil, debut)) << "seuil " << seuil << ", depuis " << debut;
    }
}

TEST(XiNumerotation, NombresLibresReutilisesDuPlusPetit) {
  struct Cas {
    std::vector<Cardinal> aSupprimer;
    std::vector<Cardinal> libresAttendus;
    std::vector<Cardinal> prochains;
  };
  const Cas cas[] = {
      {{2}, {2}, {2, 4}},           // a hole is filled first
      {{3}, {}, {3, 4}},            // the top goes: the numbering shrinks
      {{2, 4, 5}, {2}, {2, 4, 5}},  // dropping the top drops the free numbers above the new top
      {{1, 2, 3}, {}, {1, 2}},      // empty again: back to 1
  };
  for (const Cas& c : cas) {
    auto t = NouvelleTableTest();
    const Integer nb = c.aSupprimer == std::vector<Cardinal>{2, 4, 5} ? 5 : 3;
    for (Integer i = 1; i <= nb; ++i) EXPECT_EQ(t->Creer(ArticleTest(u"x", i)), Cardinal(i));
    for (Cardinal n : c.aSupprimer) EXPECT_TRUE(t->Supprimer(n));
    EXPECT_EQ(Libres(*t), c.libresAttendus);
    for (Cardinal n : c.prochains) EXPECT_EQ(t->Creer(ArticleTest(u"y")), n);
  }
}

TEST(XiNumerotation, ExistenceEtLecture) {
  auto t = NouvelleTableTest();
  Creer(*t, {u"a", u"b", u"c"});
  t->Supprimer(2);
  EXPECT_FALSE(t->ArticleExiste(0));
  EXPECT_FALSE(t->ArticleExiste(2));
  EXPECT_FALSE(t->ArticleExiste(4));
  EXPECT_TRUE(t->ArticleExiste(3));
  EXPECT_EQ(t->NombreArticles(), 2);
  EXPECT_EQ(t->ListeNumerosArticles(), (std::vector<Cardinal>{1, 3}));
  EXPECT_EQ(t->FiltrerNumerosExistants({3, 2, 1, 3, 9}), (std::vector<Cardinal>{3, 1, 3}));
  std::vector<Cardinal> parcours;
  for (Cardinal n : *t) parcours.push_back(n);
  EXPECT_EQ(parcours, (std::vector<Cardinal>{1, 3}));

  TypeArticleTest buffer = ArticleTest(u"sale", 7);
  EXPECT_FALSE(t->Lire(0, &buffer));
  EXPECT_EQ(buffer.Libelle, u"");
  EXPECT_EQ(buffer.Valeur, 0);
  EXPECT_TRUE(t->Lire(3, &buffer));
  EXPECT_EQ(buffer.Libelle, u"c");

  EXPECT_EQ(t->GetArticle(2, 0), nullptr);
  EXPECT_EQ(t->GetArticle(2, 2), t->ArticleVide());
  EXPECT_THROW(t->GetArticle(2, 1), EExceptionArticleInexistant);
  EXPECT_NO_THROW(t->VerifierArticleExiste(0, true));
  EXPECT_THROW(t->VerifierArticleExiste(0, false), EExceptionArticleInexistant);
}

TEST(XiNumerotation, IndexDeCreationSuitLesTrous) {
  auto t = NouvelleTableTest();
  for (Integer i = 0; i < 40; ++i) t->Creer(ArticleTest(u"x", i));
  for (Cardinal n : {2u, 3u, 7u, 11u, 12u, 13u, 20u, 21u, 30u, 31u, 33u}) t->Supprimer(n);
  const std::vector<Cardinal> numeros = t->ListeNumerosArticles();
  TIndexCreation_* index = t->IndexCreation();
  ASSERT_EQ(index->NombreElements(), Integer(numeros.size()));
  for (std::size_t r = 0; r < numeros.size(); ++r) {
    EXPECT_EQ(index->NumeroDeRang(Integer(r + 1)), numeros[r]);
    EXPECT_EQ(index->RangDeNumero(numeros[r]), Integer(r + 1));
  }
  EXPECT_EQ(index->NumeroDeRang(0), 0u);
  EXPECT_EQ(index->NumeroDeRang(Integer(numeros.size()) + 1), 0u);
  EXPECT_EQ(index->RangDeNumero(12), 0);
}

TEST(XiArticles, ContenusGeresCopiesEnProfondeur) {
  auto t = NouvelleTableTest();
  TypeArticleTest a = ArticleTest(u"chaîne", 1);
  a.Liste = {1, 2, 3};
  const Cardinal n = t->Creer(a);
  a.Libelle += u" modifiée";
  a.Liste.push_back(4);
  TypeArticleTest lu;
  t->Lire(n, &lu);
  EXPECT_EQ(lu.Libelle, u"chaîne");
  EXPECT_EQ(lu.Liste, (std::vector<Cardinal>{1, 2, 3}));
}

TEST(XiHooks, RefusDeCreationEtDeSuppressionSignales) {
  auto t = NouvelleTableTest();
  auto* espion = Construire<THookEspion>(t.get());
  t->AjouterHook(espion);
  const Cardinal n = t->Creer(ArticleTest(u"a"));
  espion->RefuserCreation = true;
  EXPECT_EQ(t->Creer(ArticleTest(u"b")), 0u);
  EXPECT_EQ(t->DernierStatut(), -2);
  EXPECT_EQ(t->HookRefusant(), espion);
  EXPECT_EQ(t->HooksRefusantCreation(&espion), std::vector<THookXi*>{espion});
  EXPECT_EQ(t->NombreArticles(), 1);

  // A refused deletion keeps the record and says so.
  espion->RefuserSuppression = true;
  EXPECT_FALSE(t->Supprimer(n));
  EXPECT_EQ(t->DernierStatut(), -6);
  EXPECT_EQ(XiCourant::ResultatDernierAcces(), -6);
  EXPECT_TRUE(t->ArticleExiste(n));
  EXPECT_TRUE(espion->Supprimes.empty());

  EXPECT_FALSE(t->Supprimer(9));
  EXPECT_EQ(t->DernierStatut(), -3);
  EXPECT_FALSE(t->Modifier(9, &espion));
  EXPECT_EQ(t->DernierStatut(), -4);
}

// --- Transactions --------------------------------------------------------------------------------

TEST(XiTransactions, DemandesFusionneesSansChangementNOuvrentRien) {
  auto t = NouvelleTableTest();
  auto* espion = Construire<THookEspion>(t.get());
  t->AjouterHook(espion);
  t->DebuterTransaction();
  t->ValiderTransaction();
  EXPECT_FALSE(t->TransactionOuverte());
  EXPECT_EQ(espion->Debuts, 0);
  EXPECT_THROW(t->ValiderTransaction(), Exception);
  EXPECT_THROW(t->AnnulerTransaction(), Exception);
}

TEST(XiTransactions, DeuxDemandesUneModification) {
  for (const bool valider : {false, true}) {
    auto t = NouvelleTableTest();
    const Cardinal n = t->Creer(ArticleTest(u"avant"));
    t->DebuterTransaction();
    t->DebuterTransaction();
    const TypeArticleTest apres = ArticleTest(u"après");
    t->Modifier(n, &apres);
    TypeArticleTest lu;
    if (valider) {
      t->ValiderTransaction();  // consumes the merged request only
      EXPECT_TRUE(t->TransactionOuverte());
      t->ValiderTransaction();
      EXPECT_FALSE(t->TransactionOuverte());
      t->Lire(n, &lu);
      EXPECT_EQ(lu.Libelle, u"après");
    } else {
      t->AnnulerTransaction();  // the first rollback restores
      t->Lire(n, &lu);
      EXPECT_EQ(lu.Libelle, u"avant");
      EXPECT_EQ(t->TransactionsEnAttente(), 1);
      t->AnnulerTransaction();
      EXPECT_EQ(t->TransactionsEnAttente(), 0);
      EXPECT_FALSE(t->TransactionOuverte());
    }
  }
}

TEST(XiTransactions, CreeEtSupprimeDansLeNiveauNeLaisseRien) {
  for (const bool valider : {false, true}) {
    auto t = NouvelleTableTest();
    Creer(*t, {u"a", u"b"});
    const auto avant = Etat(*t);
    t->DebuterTransaction();
    const Cardinal n = t->Creer(ArticleTest(u"éphémère"));
    t->Supprimer(n);
    valider ? t->ValiderTransaction() : t->AnnulerTransaction();
    EXPECT_EQ(Etat(*t), avant);
    EXPECT_TRUE(Libres(*t).empty());
    EXPECT_EQ(t->Creer(ArticleTest(u"c")), 3u);
  }
}

TEST(XiTransactions, NiveauxImbriques) {
  auto t = NouvelleTableTest();
  const Cardinal n = t->Creer(ArticleTest(u"0"));
  const TypeArticleTest un = ArticleTest(u"1"), deux = ArticleTest(u"2");
  t->DebuterTransaction();
  t->Modifier(n, &un);
  t->DebuterTransaction();
  t->Modifier(n, &deux);
  const Cardinal cree = t->Creer(ArticleTest(u"niveau 2"));
  t->AnnulerTransaction();
  TypeArticleTest lu;
  t->Lire(n, &lu);
  EXPECT_EQ(lu.Libelle, u"1");
  EXPECT_FALSE(t->ArticleExiste(cree));
  t->ValiderTransaction();
  t->Lire(n, &lu);
  EXPECT_EQ(lu.Libelle, u"1");
  EXPECT_FALSE(t->TransactionOuverte());
}

TEST(XiTransactions, ValidationImbriqueePuisAnnulationExterne) {
  auto t = NouvelleTableTest();
  Creer(*t, {u"a", u"b", u"c", u"d"});
  const auto avant = Etat(*t);
  t->DebuterTransaction();
  const Cardinal e = t->Creer(ArticleTest(u"e"));
  const TypeArticleTest x = ArticleTest(u"x");
  t->Modifier(1, &x);
  t->DebuterTransaction();
  t->Modifier(1, &x);
  t->Modifier(2, &x);
  t->Supprimer(e);  // created by the enclosing level
  t->Supprimer(3);
  t->Creer(ArticleTest(u"f"));
  t->ValiderTransaction();
  t->AnnulerTransaction();
  EXPECT_EQ(Etat(*t), avant);
  EXPECT_TRUE(Libres(*t).empty());
}

TEST(XiTransactions, ViderPuisAnnuler) {
  auto t = NouvelleTableTest();
  Creer(*t, {u"a", u"b", u"c", u"d"});
  t->Supprimer(2);
  const auto avant = Etat(*t);
  t->DebuterTransaction();
  t->Vider();
  EXPECT_EQ(t->NombreArticles(), 0);
  t->Creer(ArticleTest(u"nouveau"));
  t->AnnulerTransaction();
  EXPECT_EQ(Etat(*t), avant);
  EXPECT_EQ(Libres(*t), std::vector<Cardinal>{2});
}

TEST(XiTransactions, CollectionsDeNumerosSuiventLaTable) {
  auto t = NouvelleTableTest();
  Creer(*t, {u"a", u"b", u"c", u"d"});
  auto* liste = Construire<TListeNumerosArticles>(t.get());
  for (Cardinal n : {4u, 2u, 4u}) liste->Append(n);
  auto* ensemble = Construire<TEnsembleNumerosArticles>(t.get());
  for (Cardinal n : {1u, 4u}) ensemble->Add(n);
  t->DebuterTransaction();
  t->Supprimer(4);
  EXPECT_EQ(liste->Items(), TypesUtiles::CreerTableauCardinal({2}));
  EXPECT_EQ(ensemble->Items(), TypesUtiles::CreerTableauCardinal({1}));
  t->AnnulerTransaction();
  EXPECT_EQ(liste->Items(), TypesUtiles::CreerTableauCardinal({4, 2, 4}));
  EXPECT_EQ(ensemble->Items(), TypesUtiles::CreerTableauCardinal({1, 4}));
  // Freeing a collection unregisters its hook; the table frees the other one.
  TObject::Free(liste);
  EXPECT_EQ(t->Hooks().size(), 1u);
  t->Vider();
  EXPECT_EQ(ensemble->Count(), 0);
}

TEST(XiTransactions, DestructionAnnuleLesNiveauxOuverts) {
  auto t = NouvelleTableTest();
  auto* espion = Construire<THookEspion>(t.get());
  t->AjouterHook(espion);
  t->Creer(ArticleTest(u"a"));
  t->DebuterTransaction();
  t->Creer(ArticleTest(u"b"));
  t->DebuterTransaction();
  t->Supprimer(1);
  EXPECT_EQ(espion->Debuts, 2);
  t.reset();  // ASan: nothing leaks, nothing is freed twice
}

// Random changes inside nested levels, against a model: every rollback gives back exactly the
// records, the free numbers, the next number and every index order.
TEST(XiTransactions, AnnulationExacteSurOperationsAleatoires) {
  auto t = NouvelleTableTest();
  auto* parValeur = t->DeclarerIndex(false, {u"Valeur"});
  auto* parLibelle = t->DeclarerIndex(true, {u"Libelle"});
  auto* invisibles = t->DeclarerIndexFiltre(false, {u"Valeur", u"!Libelle"}, u"!Visible");
  std::mt19937 alea(12345);
  Integer compteur = 0;
  auto nouveau = [&] {
    return ArticleTest(u"L" + IntToStr(Int64(compteur++)), Integer(alea() % 50) - 25, alea() % 3 != 0);
  };
  for (Integer i = 0; i < 300; ++i) t->Creer(nouveau());
  for (Integer tour = 0; tour < 60; ++tour) {
    const auto etat = Etat(*t);
    const auto libres = Libres(*t);
    const auto l1 = parValeur->ListeNumeros(), l2 = parLibelle->ListeNumeros(), l3 = invisibles->ListeNumeros();
    const Integer niveaux = 1 + Integer(alea() % 3);
    Integer ouverts = 0;
    for (Integer niveau = 0; niveau < niveaux; ++niveau) {
      t->DebuterTransaction();
      ++ouverts;
      for (Integer op = 0; op < 60; ++op) {
        const Cardinal n = 1 + alea() % Cardinal(t->NombrePositions() + 1);
        if (alea() % 150 == 0) {
          t->Vider();  // the whole of every list goes to the journals at once
          continue;
        }
        switch (alea() % 4) {
          case 0:
            t->Creer(nouveau());
            break;
          case 1:
            t->Supprimer(n);
            break;
          default: {
            TypeArticleTest c = nouveau();
            if (alea() % 2 && t->ArticleExiste(n)) c.Libelle = static_cast<const TypeArticleTest*>(t->ContenuDe(n))->Libelle;
            t->Modifier(n, &c);
          }
        }
        if (op % 17 == 0) parValeur->NombreElements();  // merges pending entries mid-level
      }
      if (ouverts > 1 && alea() % 2) {
        t->ValiderTransaction();  // an inner level committed into its enclosing one
        --ouverts;
      }
    }
    const bool valider = tour % 4 == 3;
    for (; ouverts > 0; --ouverts) valider ? t->ValiderTransaction() : t->AnnulerTransaction();
    ASSERT_FALSE(t->TransactionOuverte());
    if (valider) continue;
    ASSERT_EQ(Etat(*t), etat) << "tour " << tour;
    ASSERT_EQ(Libres(*t), libres);
    ASSERT_EQ(parValeur->ListeNumeros(), l1);
    ASSERT_EQ(parLibelle->ListeNumeros(), l2);
    ASSERT_EQ(invisibles->ListeNumeros(), l3);
  }
  OptionsLibrairies::Options.xi.verifindexes = true;
  EXPECT_NO_THROW(parValeur->NombreElements());
  EXPECT_NO_THROW(t->Creer(nouveau()));
  OptionsLibrairies::Options.xi.verifindexes = false;
}

// Thousands of entries: the index lists split and drop blocks; a rollback still restores them.
TEST(XiTransactions, AnnulationExacteSurGrandesListes) {
  auto t = NouvelleTableTest();
  auto* parValeur = t->DeclarerIndex(false, {u"Valeur"});
  auto* parCode = t->DeclarerIndex(true, {u"Code"});
  std::mt19937 alea(99);
  Cardinal code = 0;
  auto nouveau = [&] {
    TypeArticleTest a = ArticleTest(u"", Integer(alea() % 200));
    a.Code = ++code * 7919 % 1000003;
    return a;
  };
  for (Integer i = 0; i < 6000; ++i) t->Creer(nouveau());
  const auto etat = Etat(*t);
  const auto l1 = parValeur->ListeNumeros(), l2 = parCode->ListeNumeros();
  ASSERT_EQ(l2.size(), 6000u);
  t->DebuterTransaction();
  for (Integer i = 0; i < 4000; ++i) t->Supprimer(1 + alea() % 6000);  // whole blocks empty out
  t->DebuterTransaction();
  for (Integer i = 0; i < 5000; ++i) t->Creer(nouveau());  // and split again
  parValeur->NombreElements();
  t->ValiderTransaction();
  for (Integer i = 0; i < 3000; ++i) {
    TypeArticleTest a = nouveau();
    t->Modifier(1 + alea() % Cardinal(t->NombrePositions()), &a);
  }
  t->AnnulerTransaction();
  EXPECT_EQ(Etat(*t), etat);
  EXPECT_EQ(parValeur->ListeNumeros(), l1);
  EXPECT_EQ(parCode->ListeNumeros(), l2);
  for (std::size_t r = 0; r < l2.size(); r += 97) EXPECT_EQ(parCode->RangDeNumero(l2[r]), Integer(r + 1));
}

TEST(XiDebogage, BlocsDeChaines) {
  auto t = NouvelleTableTest();
  t->Creer(ArticleTest(u"premier", 5));
  TDbgXi dbg;
  const std::vector<Byte> noms = dbg.NomsChamps(t.get());
  ASSERT_GE(noms.size(), 8u);
  const Byte entete[4] = {0xEF, 0xBE, 0xAD, 0xDE};
  EXPECT_EQ(std::memcmp(noms.data(), entete, 4), 0);
  Integer taille;
  std::memcpy(&taille, noms.data() + 4, 4);
  EXPECT_EQ(std::size_t(taille) + 8, noms.size());

  const std::vector<Byte> contenus = dbg.Contenus(t.get(), nullptr, 2, 1);
  const auto chaines = TDebugStream::Decoder(contenus.data() + 8, Integer(contenus.size()) - 8);
  ASSERT_FALSE(chaines.empty());
  EXPECT_EQ(chaines[0], u"1");
  EXPECT_NE(std::find(chaines.begin(), chaines.end(), u"premier"), chaines.end());
  EXPECT_NE(std::find(chaines.begin(), chaines.end(), u"<>"), chaines.end());  // rank 2: none
  EXPECT_TRUE(dbg.Contenus(t.get(), nullptr, 0, 1).empty());
}

}  // namespace
