// Mentions, natures and orientation models: the default records their managers find or create
// through the services, natures ordered as created, older teacher grade files' natures keeping
// their order.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_Mention.h"
#include "database/services/ServiceKel_ModeleOrientation.h"
#include "database/services/ServiceKel_Nature.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "formats/tables/NetTableKel_Mention.h"
#include "formats/tables/NetTableKel_ModeleOrientation.h"
#include "formats/tables/NetTableKel_Nature.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_Nature.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTablesOrientationTest {
using namespace ql;
using namespace ql::essai_formats;

// The three services as one fake: each creation recorded and done on its table.
class TServicesOrientationEssai : public TObjetInterfacable,
                                  public IServiceMention,
                                  public IServiceNature,
                                  public IServiceModeleOrientation {
  QL_CLASS(TServicesOrientationEssai, TObjetInterfacable)

 public:
  TServicesOrientationEssai(TBaseXiVer* ATables, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FTables(ATables), FJournal(AJournal) {}
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    // The three interfaces share this name: the journal says which table is asked through the
    // label, each label belonging to one table.
    FJournal.push_back(ALibelle);
    if (ALibelle == u"Encouragements") throw Exception(u"refusé");
    if (ALibelle == u"Standard") {
      TypeModeleOrientation m = FTables->GetTable<TXiModeleOrientation>()->NouvelArticle();
      m.Libelle = ALibelle;
      ANumeroCree = FTables->GetTable<TXiModeleOrientation>()->Creer(m);
    } else if (FTables->GetTable<TXiNature>()->OrigineCreationDepuisLibelle(ALibelle) != TypeOrigineCreationNature::OCN_Utilisateur) {
      TypeNature n = FTables->GetTable<TXiNature>()->NouvelArticle();
      n.Libelle = ALibelle;
      ANumeroCree = FTables->GetTable<TXiNature>()->Creer(n);
    } else {
      TypeMention m = FTables->GetTable<TXiMention>()->NouvelArticle();
      m.Libelle = ALibelle;
      ANumeroCree = FTables->GetTable<TXiMention>()->Creer(m);
    }
  }
  void CreerSurModele(const TypeModeleOrientation& AModele, Cardinal& ANumeroCree) override {
    FJournal.push_back(u"Modele " + AModele.Libelle);
    TypeModeleOrientation m = AModele;
    ANumeroCree = FTables->GetTable<TXiModeleOrientation>()->Creer(m);
  }
  // The managers only create by label: the mention service's other operations are not theirs.
  void CreerSurModele(TypeMention&, Cardinal&) override { ADD_FAILURE(); }
  void ModifierLibelle(Cardinal, const String&) override { ADD_FAILURE(); }
  void Supprimer(Cardinal) override { ADD_FAILURE(); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal>, TypeOptionOperationTableau) override {
    ADD_FAILURE();
    return {};
  }

 private:
  TBaseXiVer* FTables;
  std::vector<String>& FJournal;
};

class TProxyOrientationEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyOrientationEssai, TProxyServiceInvocable)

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
    auto* services = Construire<TServicesOrientationEssai>(B.Tables.get(), Journal);
    const IPtr<IServiceMention> garde(static_cast<IServiceMention*>(services));
    for (const TGUID& guid : {IServiceMention::IID, IServiceNature::IID, IServiceModeleOrientation::IID}) {
      Proxies.emplace_back(Construire<TProxyOrientationEssai>());
      Proxies.back()->SetGuidService(guid);
      Proxies.back()->SetImplementation(garde.get());
      Services.DefinirProxy(guid, Proxies.back().get());
    }
    B.Tables->SetServices(&Services);
  }
  ~Essai() { B.Tables->SetServices(nullptr); }
};

TEST(NetTablesOrientation, MentionsAreCreatedOnlyInAnEmptyTable) {
  {
    Essai e;
    TXiMention* t = e.B.Tables->GetTable<TXiMention>();
    e.B.Tables->CreerArticlesInitiaux(TXiMention::ClassInfo(), false);
    EXPECT_EQ(e.Journal, (std::vector<String>{u"Félicitations", u"Encouragements", u"Avertissement de travail",
                                              u"Avertissement de conduite"}));
    EXPECT_NE(t->ChercherParOrigineCreation(TypeOrigineCreationMention::OCMent_Expl_Felicitations), 0u);
    EXPECT_EQ(t->ChercherParOrigineCreation(TypeOrigineCreationMention::OCMent_Expl_Encouragements), 0u);  // refused
    EXPECT_NE(t->ChercherParOrigineCreation(TypeOrigineCreationMention::OCMent_Expl_AvertissementDeConduite), 0u);
  }
  Essai e;
  TXiMention* t = e.B.Tables->GetTable<TXiMention>();
  TypeMention m = t->NouvelArticle();
  m.Libelle = u"Tableau d'honneur";
  t->Creer(m);
  e.B.Tables->CreerArticlesInitiaux(TXiMention::ClassInfo(), false);
  EXPECT_TRUE(e.Journal.empty());
  EXPECT_EQ(t->NombreArticles(), 1);
}

TEST(NetTablesOrientation, NaturesAreFoundOrCreatedAndNewNaturesComeLast) {
  Essai e;
  TXiNature* t = e.B.Tables->GetTable<TXiNature>();
  TypeNature n = t->NouvelArticle();
  n.Libelle = u"Passage";  // the user's nature of a predefined label: taken over
  const Cardinal passage = t->Creer(n);
  e.B.Tables->CreerArticlesInitiaux(TXiNature::ClassInfo(), false);
  EXPECT_EQ(e.Journal, (std::vector<String>{u"Apprentissage", u"Redoublement", u"Réorientation", u"Vie active"}));
  EXPECT_EQ(t->ChercherParOrigineCreation(TypeOrigineCreationNature::OCN_Pre_Passage), passage);
  // Three more in a row: ordered after the others.
  const Integer avant = t->NombreArticles();
  for (Integer i = 1; i <= 3; ++i) {
    TypeNature autre = t->NouvelArticle();
    autre.Libelle = u"Autre " + IntToStr(i);
    const Cardinal numero = t->Creer(autre);
    TypeNature lu;
    t->Lire(numero, lu);
    EXPECT_EQ(lu.Ordre, Cardinal(avant + i));
  }
}

TEST(NetTablesOrientation, OlderTeacherGradeFileNaturesKeepTheirOrder) {
  const Octets octets = Hex("04 00 00 00 01 00 00 00") + Hex("04 00 00 00  07 50 61 73 73 61 67 65") + Zeros(16) +
                        Hex("09 00 00 00");
  BaseFormats ecole(3, {10, 0, 0, 0});
  ASSERT_EQ(ecole.Classe(u"NATURE"), u"TNetNatureVERAvant11_0_0");
  BaseFormats b(3, {10, 0, 0, 0});
  b.Base->SetCrochetQuillary(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(b.Base.get())));
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({255}, u""), false);
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({10, 0, 0, 0}, u""), false);
  ASSERT_EQ(b.Classe(u"NATURE"), u"TNetNatureQuillaryVERAvant11_0_0");
  EXPECT_EQ(b.Lire(u"NATURE", octets), nullptr);
  TXiNature* t = b.Tables->GetTable<TXiNature>();
  TypeNature lu;
  ASSERT_TRUE(t->Lire(t->ChercherParLibelle(u"Passage"), lu));
  EXPECT_EQ(lu.Ordre, 9u);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationNature::OCN_Pre_Passage);
}

TEST(NetTablesOrientation, TheThreeModelsAreCreatedTheLastTwoWithTheirOwnColumnOrder) {
  Essai e;
  TXiModeleOrientation* t = e.B.Tables->GetTable<TXiModeleOrientation>();
  e.B.Tables->CreerArticlesInitiaux(TXiModeleOrientation::ClassInfo(), true);  // looking only
  EXPECT_TRUE(e.Journal.empty());
  e.B.Tables->CreerArticlesInitiaux(TXiModeleOrientation::ClassInfo(), false);
  EXPECT_EQ(e.Journal, (std::vector<String>{u"Standard", u"Modele CSP", u"Modele Secteur"}));
  std::vector<TypeModeleOrientation> modeles;
  for (const Cardinal n : t->ListeNumerosArticles()) {
    TypeModeleOrientation m;
    t->Lire(n, m);
    modeles.push_back(m);
  }
  ASSERT_EQ(modeles.size(), 3u);
  const auto& csp = modeles[1];
  EXPECT_EQ(csp.OrigineCreation, TypeOrigineCreationModeleOrientation::OCMO_Pre_CSP);
  EXPECT_EQ(csp.TabRangCol[std::size_t(TypeColonneStatOrientationClasse::ColStatOrientationClasseCSP)], 1u);
  EXPECT_EQ(csp.TabRangCol[std::size_t(TypeColonneStatOrientationClasse::ColStatOrientationClasseOrigine)], 15u);
  for (const ByteBool v : csp.TabVisibleCol) EXPECT_TRUE(v);
  EXPECT_EQ(csp.TabLargeurCol, LargeursColonnesOrientationParDefaut);
  EXPECT_EQ(modeles[2].TabRangCol[std::size_t(TypeColonneStatOrientationClasse::ColStatOrientationClasseSecteurDActivite)], 1u);
  EXPECT_EQ(modeles[0].OrigineCreation, TypeOrigineCreationModeleOrientation::OCMO_Pre_Standard);
  // Found by origin the next time.
  e.Journal.clear();
  e.B.Tables->CreerArticlesInitiaux(TXiModeleOrientation::ClassInfo(), false);
  EXPECT_TRUE(e.Journal.empty());
}

}  // namespace NetTablesOrientationTest
