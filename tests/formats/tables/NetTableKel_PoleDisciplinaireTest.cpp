// The subject departments' manager: the empty department (the table's default record) and, in a
// table that was empty, the three predefined ones, each found by origin, else by label (then given
// the origin), else created through the department service; a refusal leaves only it out.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_PoleDisciplinaire.h"
#include "formats/tables/NetTableKel_PoleDisciplinaire.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_PoleDisciplinaire.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_PoleDisciplinaireTest {
using namespace ql;
using namespace ql::essai_formats;
using O = TypeOrigineCreationPoleDisciplinaire;

class TServicePoleEssai : public TObjetInterfacable, public IServicePoleDisciplinaire {
  QL_CLASS(TServicePoleEssai, TObjetInterfacable)

 public:
  TServicePoleEssai(TXiPoleDisciplinaire* ATable, std::vector<String>& AJournal, String ARefuse)
      : TObjetInterfacable(true), FTable(ATable), FJournal(AJournal), FRefuse(std::move(ARefuse)) {}
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    FJournal.push_back(ALibelle);
    if (ALibelle == FRefuse) throw Exception(u"refusé");
    TypePoleDisciplinaire p = FTable->NouvelArticle();
    p.Libelle = ALibelle;
    ANumeroCree = FTable->Creer(p);
  }

 private:
  TXiPoleDisciplinaire* FTable;
  std::vector<String>& FJournal;
  String FRefuse;
};

class TProxyPoleEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyPoleEssai, TProxyServiceInvocable)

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
    const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyPoleEssai>());
    proxy->SetGuidService(IServicePoleDisciplinaire::IID);
    proxy->SetImplementation(static_cast<IServicePoleDisciplinaire*>(
        Construire<TServicePoleEssai>(b.Tables->GetTable<TXiPoleDisciplinaire>(), Journal, refuse)));
    Liste.DefinirProxy(IServicePoleDisciplinaire::IID, proxy.get());
    b.Tables->SetServices(&Liste);
  }
};

struct Pole {
  O Origine;
  String Libelle;
  bool operator==(const Pole&) const = default;
};
std::vector<Pole> Contenu(TXiPoleDisciplinaire* t) {
  std::vector<Pole> r;
  for (const Cardinal n : t->ListeNumerosParIdent()) {
    TypePoleDisciplinaire p;
    if (t->Lire(n, p)) r.push_back({p.OrigineCreation, p.Libelle});
  }
  return r;
}

TEST(NetTableKel_PoleDisciplinaire, AnEmptyTableGetsTheEmptyAndThePredefinedDepartments) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiPoleDisciplinaire* table = b.Tables->GetTable<TXiPoleDisciplinaire>();
  Services s(b, u"(aucun)");  // nothing refused
  b.Tables->CreerArticlesInitiaux(TXiPoleDisciplinaire::ClassInfo(), false);
  EXPECT_EQ(s.Journal, (std::vector<String>{u"", u"Pôle artistique", u"Pôle littéraire", u"Pôle scientifique"}));
  EXPECT_EQ(Contenu(table), (std::vector<Pole>{{O::OCPD_Vide, u""},
                                              {O::OCPD_Expl_Artistique, u"Pôle artistique"},
                                              {O::OCPD_Expl_Litteraire, u"Pôle littéraire"},
                                              {O::OCPD_Expl_Scientifique, u"Pôle scientifique"}}));
  const Cardinal vide = table->NumeroArticleParDefaut();
  EXPECT_EQ(vide, table->ChercherParOrigineCreation(O::OCPD_Vide));
  ASSERT_NE(vide, 0u);

  // A second opening finds them all by origin and creates nothing.
  s.Journal.clear();
  b.Tables->CreerArticlesInitiaux(TXiPoleDisciplinaire::ClassInfo(), false);
  EXPECT_TRUE(s.Journal.empty());
  EXPECT_EQ(table->NumeroArticleParDefaut(), vide);
}

TEST(NetTableKel_PoleDisciplinaire, AUsersDepartmentFoundByLabelTakesTheOriginAndAFullTableGetsNoPredefined) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiPoleDisciplinaire* table = b.Tables->GetTable<TXiPoleDisciplinaire>();
  TypePoleDisciplinaire p = table->NouvelArticle();
  p.OrigineCreation = O::OCPD_Utilisateur;
  const Cardinal vide = table->Creer(p);  // a user's department with an empty label
  p.Libelle = u"Pôle littéraire";
  const Cardinal litteraire = table->Creer(p);
  Services s(b, u"(aucun)");  // nothing refused
  // Looking only: found by label, neither created nor given its origin.
  b.Tables->CreerArticlesInitiaux(TXiPoleDisciplinaire::ClassInfo(), true);
  EXPECT_EQ(table->NumeroArticleParDefaut(), vide);
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCPD_Vide), 0u);

  // The table held records: the empty department takes its origin, the predefined ones do not come.
  b.Tables->CreerArticlesInitiaux(TXiPoleDisciplinaire::ClassInfo(), false);
  EXPECT_TRUE(s.Journal.empty());
  EXPECT_EQ(Contenu(table), (std::vector<Pole>{{O::OCPD_Vide, u""}, {O::OCPD_Utilisateur, u"Pôle littéraire"}}));
  EXPECT_EQ(table->NumeroArticleParDefaut(), vide);
  EXPECT_NE(litteraire, vide);
}

TEST(NetTableKel_PoleDisciplinaire, ARefusedDepartmentStaysMissingAndTheOthersStillCome) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiPoleDisciplinaire* table = b.Tables->GetTable<TXiPoleDisciplinaire>();
  Services s(b, u"Pôle artistique");
  b.Tables->CreerArticlesInitiaux(TXiPoleDisciplinaire::ClassInfo(), false);
  EXPECT_EQ(s.Journal, (std::vector<String>{u"", u"Pôle artistique", u"Pôle littéraire", u"Pôle scientifique"}));
  EXPECT_EQ(table->ChercherParOrigineCreation(O::OCPD_Expl_Artistique), 0u);
  EXPECT_EQ(Contenu(table), (std::vector<Pole>{{O::OCPD_Vide, u""},
                                              {O::OCPD_Expl_Litteraire, u"Pôle littéraire"},
                                              {O::OCPD_Expl_Scientifique, u"Pôle scientifique"}}));
}

}  // namespace NetTableKel_PoleDisciplinaireTest
