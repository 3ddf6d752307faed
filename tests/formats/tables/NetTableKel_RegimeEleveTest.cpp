// The boarding regimes of a new table: each found by its long label, else created through the
// regime service; a refusal leaves only that regime out; a table that held records gets none.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_RegimeEleve.h"
#include "formats/tables/NetTableKel_RegimeEleve.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_RegimeEleveTest {
using namespace ql;
using namespace ql::essai_formats;
using G = TypeGenreRepasEleve;

class TServiceRegimeEleveEssai : public TObjetInterfacable, public IServiceRegimeEleve {
  QL_CLASS(TServiceRegimeEleveEssai, TObjetInterfacable)

 public:
  TServiceRegimeEleveEssai(TXiRegimeEleve* ATable, std::vector<String>& AJournal, String ARefuse)
      : TObjetInterfacable(true), FTable(ATable), FJournal(AJournal), FRefuse(std::move(ARefuse)) {}
  void Creer(const String& ALibelleLong, const TypeRepasEleve& AGenreRegime, bool AInternat,
             Cardinal& ANumeroCree) override {
    FJournal.push_back(ALibelleLong);
    if (ALibelleLong == FRefuse) throw Exception(u"refusé");
    TypeRegimeEleve r = FTable->NouvelArticle();
    r.LibelleLong = ALibelleLong;
    r.GenreRegime = AGenreRegime;
    r.Internat = AInternat;
    ANumeroCree = FTable->Creer(r);
  }

 private:
  TXiRegimeEleve* FTable;
  std::vector<String>& FJournal;
  String FRefuse;
};

class TProxyRegimeEleveEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyRegimeEleveEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

// The service registered in the base for the test's time.
struct Services {
  BaseFormats& Base;
  TListeProxiesServicesInvocables Liste;
  std::vector<String> Journal;
  ~Services() { Base.Tables->SetServices(nullptr); }
  Services(BaseFormats& b, const String& refuse) : Base(b) {
    const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyRegimeEleveEssai>());
    proxy->SetGuidService(IServiceRegimeEleve::IID);
    proxy->SetImplementation(static_cast<IServiceRegimeEleve*>(
        Construire<TServiceRegimeEleveEssai>(b.Tables->GetTable<TXiRegimeEleve>(), Journal, refuse)));
    Liste.DefinirProxy(IServiceRegimeEleve::IID, proxy.get());
    b.Tables->SetServices(&Liste);
  }
};

struct Regime {
  String Libelle;
  bool Midi, Soir, Internat;
  bool operator==(const Regime&) const = default;
};
std::vector<Regime> Contenu(TXiRegimeEleve* t) {
  std::vector<Regime> r;
  for (const Cardinal n : t->ListeNumerosParIdent()) {
    TypeRegimeEleve e;
    if (t->Lire(n, e))
      r.push_back({e.LibelleLong, e.GenreRegime.Contains(G::RepasMidi), e.GenreRegime.Contains(G::RepasSoir), bool(e.Internat)});
  }
  return r;
}

TEST(NetTableKel_RegimeEleve, AnEmptyTableGetsTheThreeRegimesCreatedWithTheirMeals) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiRegimeEleve* table = b.Tables->GetTable<TXiRegimeEleve>();
  Services s(b, u"(aucun)");  // nothing refused
  b.Tables->CreerArticlesInitiaux(TXiRegimeEleve::ClassInfo(), false);
  EXPECT_EQ(s.Journal, (std::vector<String>{u"DEMI-PENSIONNAIRE", u"EXTERNE", u"INTERNE"}));
  EXPECT_EQ(Contenu(table), (std::vector<Regime>{{u"DEMI-PENSIONNAIRE", true, false, false},
                                                 {u"EXTERNE", false, false, false},
                                                 {u"INTERNE", true, true, true}}));
  // A table that held records is left as it is.
  s.Journal.clear();
  b.Tables->CreerArticlesInitiaux(TXiRegimeEleve::ClassInfo(), false);
  EXPECT_TRUE(s.Journal.empty());
}

TEST(NetTableKel_RegimeEleve, ARefusedRegimeIsLeftOutAndTheOthersStillCome) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiRegimeEleve* table = b.Tables->GetTable<TXiRegimeEleve>();
  Services s(b, u"EXTERNE");
  b.Tables->CreerArticlesInitiaux(TXiRegimeEleve::ClassInfo(), false);
  EXPECT_EQ(s.Journal, (std::vector<String>{u"DEMI-PENSIONNAIRE", u"EXTERNE", u"INTERNE"}));
  EXPECT_EQ(Contenu(table), (std::vector<Regime>{{u"DEMI-PENSIONNAIRE", true, false, false}, {u"INTERNE", true, true, true}}));
}

TEST(NetTableKel_RegimeEleve, LookingOnlyCreatesNothing) {
  BaseFormats b(3, {21, 0, 0, 13});
  Services s(b, u"(aucun)");  // nothing refused
  b.Tables->CreerArticlesInitiaux(TXiRegimeEleve::ClassInfo(), true);
  EXPECT_TRUE(s.Journal.empty());
  EXPECT_EQ(b.Tables->GetTable<TXiRegimeEleve>()->NombreArticles(), 0);
}

}  // namespace NetTableKel_RegimeEleveTest
