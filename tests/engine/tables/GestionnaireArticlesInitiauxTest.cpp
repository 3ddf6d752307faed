#include "engine/tables/GestionnaireArticlesInitiaux.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tables/BaseXi.h"
#include "engine/tables/Xi.h"
#include "engine/tables/XiCS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
namespace {
struct TypeArticleInitialTest {
  Cardinal Ident = 0;
  Integer Genre = 0;  // 1 reserved, 2 predefined, 3 default
};
}  // namespace
QL_RECORD(TypeArticleInitialTest, Ident, Genre)
}  // namespace ql

using namespace ql;

namespace {

class TXiInitialesA : public TXiClientServeur<TypeArticleInitialTest> {
  QL_CLASS(TXiInitialesA, TXiClientServeur<TypeArticleInitialTest>)

 public:
  TXiClientServeur_* CreerCopieVide() const override { return nullptr; }
  Cardinal Ajouter(Integer genre) {
    TypeArticleInitialTest a;
    a.Genre = genre;
    return Creer(a);
  }
  Integer Compter(Integer genre) const {
    Integer n = 0;
    for (Cardinal numero : ListeNumerosArticles()) {
      TypeArticleInitialTest a;
      Lire(numero, a);
      if (a.Genre == genre) ++n;
    }
    return n;
  }
};

class TXiInitialesB : public TXiInitialesA {
  QL_CLASS(TXiInitialesB, TXiInitialesA)
};

class TXiSansGestionnaire : public TXiInitialesA {
  QL_CLASS(TXiSansGestionnaire, TXiInitialesA)
};

class TBaseXiInitiales : public TBaseXi {
  QL_CLASS(TBaseXiInitiales, TBaseXi)

 public:
  TBaseXiInitiales() : TBaseXi(0) {}
  void CreerTables() override {
    A = Construire<TXiInitialesA>();
    AjouterTable(A);
    Sans = Construire<TXiSansGestionnaire>();
    AjouterTable(Sans);
    B = Construire<TXiInitialesB>();
    AjouterTable(B);
  }
  TXiInitialesA* A = nullptr;
  TXiInitialesB* B = nullptr;
  TXiSansGestionnaire* Sans = nullptr;
};

// One reserved record, one predefined record, and one default record only in an empty table.
class TGestionnaireEssai : public TGestionnaireArticlesInitiaux {
  QL_CLASS(TGestionnaireEssai, TGestionnaireArticlesInitiaux)

 public:
  TGestionnaireEssai(TXiInitialesA* table, std::vector<String>* journal, bool echecReserves = false)
      : FTable(table), FJournal(journal), FEchecReserves(echecReserves) {}

  void CreerArticlesReserves(bool drapeau) override {
    FJournal->push_back(FTable->ClassName() + u" R" + (drapeau ? u"1" : u"0"));
    if (FTable->Compter(1) == 0) FTable->Ajouter(1);
    if (FEchecReserves) throw Exception(u"échec");
  }
  void CreerArticlesPredefinis(bool drapeau) override {
    FJournal->push_back(FTable->ClassName() + u" P" + (drapeau ? u"1" : u"0"));
    if (FTable->Compter(2) == 0) FTable->Ajouter(2);
  }
  void CreerArticlesParDefaut(Integer nombreAvant) override {
    FJournal->push_back(FTable->ClassName() + u" D" + IntToStr(nombreAvant));
    if (nombreAvant == 0) FTable->Ajouter(3);
  }

 private:
  TXiInitialesA* FTable;
  std::vector<String>* FJournal;
  bool FEchecReserves;
};

struct GestionnaireArticlesInitiauxTest : ::testing::Test {
  GestionnaireArticlesInitiauxTest() : Base(Construire<TBaseXiInitiales>()) {}
  void Enregistrer(TXiInitialesA* table, bool echec = false) {
    Base->AjouterGestionnaireArticlesInitiaux(
        table->ClassType(), IPtr<IGestionnaireArticlesInitiaux>(
                                Construire<TGestionnaireEssai>(table, &Journal, echec))
                                .get());
  }
  std::vector<String> Journal;
  Possede<TBaseXiInitiales> Base;
};

}  // namespace

TEST_F(GestionnaireArticlesInitiauxTest, ANewTableGetsEveryKindOfRecord) {
  Enregistrer(Base->A);
  Base->CreerArticlesInitiaux(TXiInitialesA::ClassInfo(), false);
  EXPECT_EQ(Journal, (std::vector<String>{u"TXiInitialesA R0", u"TXiInitialesA P0",
                                          u"TXiInitialesA D0"}));
  EXPECT_EQ(Base->A->NombreArticles(), 3);
  // Run again: the default step hears of the records already there and adds nothing.
  Journal.clear();
  Base->CreerArticlesInitiaux(TXiInitialesA::ClassInfo(), false);
  EXPECT_EQ(Journal.back(), u"TXiInitialesA D3");
  EXPECT_EQ(Base->A->NombreArticles(), 3);
}

TEST_F(GestionnaireArticlesInitiauxTest, WithTheFlagNoDefaultRecords) {
  Enregistrer(Base->A);
  Base->CreerArticlesInitiaux(TXiInitialesA::ClassInfo(), true);
  EXPECT_EQ(Journal, (std::vector<String>{u"TXiInitialesA R1", u"TXiInitialesA P1"}));
  EXPECT_EQ(Base->A->Compter(3), 0);
  EXPECT_EQ(Base->A->NombreArticles(), 2);
}

TEST_F(GestionnaireArticlesInitiauxTest, DefaultStepReceivesTheCountBeforeTheReservedRecords) {
  Base->A->Ajouter(9);
  Base->A->Ajouter(9);
  Enregistrer(Base->A);
  Base->CreerArticlesInitiaux(TXiInitialesA::ClassInfo(), false);
  EXPECT_EQ(Journal.back(), u"TXiInitialesA D2");
  EXPECT_EQ(Base->A->Compter(3), 0);
}

TEST_F(GestionnaireArticlesInitiauxTest, NothingWithoutManagerOrTable) {
  Base->CreerArticlesInitiaux(TXiSansGestionnaire::ClassInfo(), false);
  Base->CreerArticlesInitiaux(nullptr, false);
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(Base->Sans->NombreArticles(), 0);
  // A manager under a class the base has no table of.
  Base->AjouterGestionnaireArticlesInitiaux(
      TXiClientServeur_::ClassInfo(),
      IPtr<IGestionnaireArticlesInitiaux>(Construire<TGestionnaireEssai>(Base->A, &Journal)).get());
  Base->CreerArticlesInitiaux(TXiClientServeur_::ClassInfo(), false);
  EXPECT_TRUE(Journal.empty());
}

TEST_F(GestionnaireArticlesInitiauxTest, AFailingManagerStopsForItsTableOnly) {
  Enregistrer(Base->B);
  Enregistrer(Base->A, true);
  // Every table, in registration order: A fails in its reserved step, B is still served.
  Base->CreerArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Journal, (std::vector<String>{u"TXiInitialesA R0", u"TXiInitialesB R0",
                                          u"TXiInitialesB P0", u"TXiInitialesB D0"}));
  EXPECT_EQ(Base->A->NombreArticles(), 1);  // what it made before failing stays
  EXPECT_EQ(Base->B->NombreArticles(), 3);
}

TEST_F(GestionnaireArticlesInitiauxTest, ALaterRegistrationReplacesTheFirst) {
  Enregistrer(Base->A, true);
  Enregistrer(Base->A);
  Base->CreerArticlesInitiaux(TXiInitialesA::ClassInfo(), false);
  EXPECT_EQ(Journal.size(), 3u);
  EXPECT_EQ(Base->A->NombreArticles(), 3);
}

TEST(GestionnaireArticlesInitiaux, TheBaseManagerDoesNothingAndFreesItself) {
  IPtr<IGestionnaireArticlesInitiaux> g(Construire<TGestionnaireArticlesInitiaux>());
  g->CreerArticlesReserves(false);
  g->CreerArticlesPredefinis(true);
  g->CreerArticlesParDefaut(0);
  EXPECT_TRUE(Supports<IGestionnaireArticlesInitiaux>(g.get()));
}
