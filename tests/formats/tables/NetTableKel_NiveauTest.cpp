// Levels: the origin an older base's level gets from its label, and the seven predefined levels
// found by origin, then by label (then given the origin), else created through the level service.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Niveau.h"
#include "formats/tables/NetTableKel_Niveau.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_NiveauTest {
using namespace ql;
using namespace ql::essai_formats;
using O = TypeOrigineCreationNiveau;

TEST(NetTableKel_Niveau, OlderLabelsGiveTheOriginCaseIgnoredAndOnlyTheOlderSecondLabel) {
  const std::pair<const char16_t*, O> cas[] = {
      {u"6eme", O::OCN_Pre_6EME}, {u"5EME", O::OCN_Pre_5EME},  {u"4Eme", O::OCN_Pre_4EME},
      {u"3EME", O::OCN_Pre_3EME}, {u"2nd", O::OCN_Pre_2ND},    {u"2NDE", O::OCN_Utilisateur},
      {u"1ere", O::OCN_Pre_1ERE}, {u"terminale", O::OCN_Pre_TERMINALE}, {u"", O::OCN_Utilisateur},
      {u"6ÈME", O::OCN_Utilisateur}};
  for (const auto& [libelle, origine] : cas) {
    SCOPED_TRACE(StringToUtf8(libelle));
    EXPECT_EQ(NetTableKel_Niveau::OrigineDepuisLibelle(libelle), origine);
  }
}

// The level service as a fake: records what it is asked and does it on the table.
class TServiceNiveauEssai : public TObjetInterfacable, public IServiceNiveau {
  QL_CLASS(TServiceNiveauEssai, TObjetInterfacable)

 public:
  TServiceNiveauEssai(TXiNiveau* ATable, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FTable(ATable), FJournal(AJournal) {}
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    FJournal.push_back(ALibelle);
    if (ALibelle == u"4EME") throw Exception(u"refusé");
    TypeNiveau n = FTable->NouvelArticle();
    n.Libelle = ALibelle;
    ANumeroCree = FTable->Creer(n);
  }

 private:
  TXiNiveau* FTable;
  std::vector<String>& FJournal;
};

class TProxyNiveauEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyNiveauEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableKel_Niveau, ManagerFindsByOriginThenByLabelElseCreatesAndRegistersThePredefinedLevels) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiNiveau* table = b.Tables->GetTable<TXiNiveau>();
  TListeProxiesServicesInvocables services;
  std::vector<String> journal;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyNiveauEssai>());
  proxy->SetGuidService(IServiceNiveau::IID);
  proxy->SetImplementation(static_cast<IServiceNiveau*>(Construire<TServiceNiveauEssai>(table, journal)));
  services.DefinirProxy(IServiceNiveau::IID, proxy.get());
  b.Tables->SetServices(&services);

  TypeNiveau terminale = table->NouvelArticle();
  terminale.Libelle = u"TERMINALE";  // the user's level of the predefined label
  const Cardinal numeroTerminale = table->Creer(terminale);
  TypeNiveau sixieme = table->NouvelArticle();
  sixieme.Libelle = u"Sixième";
  sixieme.OrigineCreation = O::OCN_Pre_6EME;  // already predefined under another label
  const Cardinal numeroSixieme = table->Creer(sixieme);

  b.Tables->CreerArticlesInitiaux(TXiNiveau::ClassInfo(), false);
  EXPECT_EQ(journal, (std::vector<String>{u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE"}));
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCN_Pre_6EME), numeroSixieme);
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCN_Pre_TERMINALE), numeroTerminale);
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCN_Pre_4EME), 0u);  // refused, left out
  const Cardinal seconde = table->ChercherParLibelle(u"2NDE");
  ASSERT_NE(seconde, 0u);
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCN_Pre_2ND), seconde);
  EXPECT_EQ(table->GenreNiveauPredefini(seconde), O::OCN_Pre_2ND);
  EXPECT_EQ(table->GenreNiveauPredefini(numeroTerminale), O::OCN_Pre_TERMINALE);
  EXPECT_EQ(table->GenreNiveauPredefini(numeroSixieme), O::OCN_Pre_6EME);

  // Looking only: nothing asked of the service, the numbers found registered again.
  journal.clear();
  TypeNiveau quatrieme = table->NouvelArticle();
  quatrieme.Libelle = u"4EME";
  const Cardinal numeroQuatrieme = table->Creer(quatrieme);
  b.Tables->CreerArticlesInitiaux(TXiNiveau::ClassInfo(), true);
  EXPECT_TRUE(journal.empty());
  // Found by label: registered, its origin not modified.
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCN_Pre_4EME), 0u);
  EXPECT_EQ(table->GenreNiveauPredefini(numeroQuatrieme), O::OCN_Pre_4EME);
  EXPECT_EQ(table->GenreNiveauPredefini(seconde), O::OCN_Pre_2ND);
  b.Tables->SetServices(nullptr);
}

}  // namespace NetTableKel_NiveauTest
