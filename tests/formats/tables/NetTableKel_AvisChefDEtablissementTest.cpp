// The opinions every base holds: the head teacher's five, ordered after those already there and
// found again by origin or label; the six orientation opinions, put back whenever missing.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_AvisChefDEtablissement.h"
#include "database/services/ServiceKel_AvisOrientation.h"
#include "formats/tables/NetTableKel_AvisChefDEtablissement.h"
#include "formats/tables/NetTableKel_AvisOrientation.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_AvisOrientation.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_AvisChefDEtablissementTest {
using namespace ql;
using namespace ql::essai_formats;
using O = TypeOrigineCreationAvisChefDEtablissement;

class TServicesAvisEssai : public TObjetInterfacable, public IServiceAvisChefDEtablissement, public IServiceAvisOrientation {
  QL_CLASS(TServicesAvisEssai, TObjetInterfacable)

 public:
  TServicesAvisEssai(TBaseXiVer* ATables, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FTables(ATables), FJournal(AJournal) {}
  void CreerSurModele(const TypeAvisChefDEtablissement& AAvis, Cardinal& ANumeroCree) override {
    FJournal.push_back(AAvis.Libelle + u" " + IntToStr(AAvis.Ordre));
    TypeAvisChefDEtablissement a = AAvis;
    ANumeroCree = FTables->GetTable<TXiAvisChefDEtablissement>()->Creer(a);
  }
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    FJournal.push_back(ALibelle);
    TypeAvisOrientation a;
    a.Libelle = ALibelle;
    ANumeroCree = FTables->GetTable<TXiAvisOrientation>()->Creer(a);
  }

 private:
  TBaseXiVer* FTables;
  std::vector<String>& FJournal;
};

class TProxyAvisEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyAvisEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

struct Essai {
  BaseFormats B{3, {21, 0, 0, 13}};
  TListeProxiesServicesInvocables Services;
  std::vector<String> Journal;
  std::vector<IPtr<IProxyServiceInvocable>> Proxies;
  Essai() {
    auto* services = Construire<TServicesAvisEssai>(B.Tables.get(), Journal);
    const IPtr<IServiceAvisOrientation> garde(static_cast<IServiceAvisOrientation*>(services));
    for (const TGUID& guid : {IServiceAvisChefDEtablissement::IID, IServiceAvisOrientation::IID}) {
      Proxies.emplace_back(Construire<TProxyAvisEssai>());
      Proxies.back()->SetGuidService(guid);
      Proxies.back()->SetImplementation(garde.get());
      Services.DefinirProxy(guid, Proxies.back().get());
    }
    B.Tables->SetServices(&Services);
  }
  ~Essai() { B.Tables->SetServices(nullptr); }
};

TEST(NetTableKel_AvisChefDEtablissement, FiveOpinionsOrderedAfterThoseThereAndFoundAgainByOriginOrLabel) {
  Essai e;
  TXiAvisChefDEtablissement* t = e.B.Tables->GetTable<TXiAvisChefDEtablissement>();
  TypeAvisChefDEtablissement a;
  a.Libelle = u"Bon dossier";  // the user's
  t->Creer(a);
  a.Libelle = u"Favorable";  // found by label: keeps its origin, order and flag
  a.Ordre = 9;
  const Cardinal favorable = t->Creer(a);
  a.Libelle = u"Très favorable, renommé";  // found by origin
  a.OrigineCreation = O::OCACDE_TresFavorable;
  a.Ordre = 7;
  const Cardinal tresFavorable = t->Creer(a);
  e.B.Tables->CreerArticlesInitiaux(TXiAvisChefDEtablissement::ClassInfo(), false);
  EXPECT_EQ(e.Journal, (std::vector<String>{u"Doit faire ses preuves à l'examen 4", u"Cas soumis au jury 5", u"Défavorable 6"}));
  EXPECT_TRUE(t->EstAvisInitial(favorable));
  EXPECT_TRUE(t->EstAvisInitial(tresFavorable));
  TypeAvisChefDEtablissement lu;
  t->Lire(favorable, lu);
  EXPECT_EQ(lu.OrigineCreation, O::OCACDE_NonRempli);
  EXPECT_EQ(lu.Ordre, 9);
  EXPECT_EQ(t->NombreArticles(), 6);
  for (const Cardinal n : t->ListeNumerosArticles()) {
    t->Lire(n, lu);
    EXPECT_EQ(t->EstAvisInitial(n), lu.Libelle != u"Bon dossier") << StringToUtf8(lu.Libelle);
  }
  // Looking only: nothing created.
  e.Journal.clear();
  e.B.Tables->CreerArticlesInitiaux(TXiAvisChefDEtablissement::ClassInfo(), true);
  EXPECT_TRUE(e.Journal.empty());
}

TEST(NetTableKel_AvisOrientation, MissingOpinionsArePutBackWhateverTheTableHolds) {
  Essai e;
  TXiAvisOrientation* t = e.B.Tables->GetTable<TXiAvisOrientation>();
  TypeAvisOrientation a;
  a.Libelle = u"Réservé";
  t->Creer(a);
  e.B.Tables->CreerArticlesInitiaux(TXiAvisOrientation::ClassInfo(), false);
  EXPECT_EQ(e.Journal, (std::vector<String>{u"Très favorable", u"Favorable", u"Doit faire ses preuves", u"Très réservé",
                                            u"Défavorable"}));
  EXPECT_EQ(t->NombreArticles(), 6);
}

}  // namespace NetTableKel_AvisChefDEtablissementTest
