// Subject groupings: older teacher grade files keep their order and display flag; the 29
// predefined groupings created under their competence pillar, found by origin or taken over by
// label (also when looking only).
#include <gtest/gtest.h>

#include "database/services/ServiceKel_MetaMatiere.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "formats/tables/NetTableKel_MetaMatiere.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTableKel_MetaMatiereTest {
using namespace ql;
using namespace ql::essai_formats;
using O = TypeOrigineCreationMetaMatiere;

TEST(NetTableKel_MetaMatiere, LabelRuleNeedsADeletableGroupingAndIgnoresCase) {
  EXPECT_EQ(NetTableKel_MetaMatiere::OrigineDepuisLibelle(u"francais", true), O::OCMM_Pre_Francais);
  EXPECT_EQ(NetTableKel_MetaMatiere::OrigineDepuisLibelle(u"FRANCAIS", false), O::OCMM_Utilisateur);
  EXPECT_EQ(NetTableKel_MetaMatiere::OrigineDepuisLibelle(u"Niveau A2 en langue regionale", true),
            O::OCMM_Pre_NiveauA2EnLangueRegionale);
  EXPECT_EQ(NetTableKel_MetaMatiere::OrigineDepuisLibelle(u"HISTOIRE DES ARTS", true), O::OCMM_Utilisateur);
}

TEST(NetTableKel_MetaMatiere, OlderTeacherGradeFilesKeepOrderAndDisplay) {
  const Octets octets = Hex("07 00 00 00 01 00 00 00") + Hex("07 00 00 00  03 4C 56 32") + Zeros(27) + Hex("00") + Zeros(50) +
                        Hex("01 00  33 00 00 00  05 00 00 00  01 00 00 00");
  BaseFormats b(3, {10, 0, 0, 0});
  b.Base->SetCrochetQuillary(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(b.Base.get())));
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({255}, u""), false);
  b.Base->SetVersionDonnees(Type_Version::FabriqueVersion({10, 0, 0, 0}, u""), false);
  ASSERT_EQ(b.Classe(u"METAMATIERE"), u"TNetMetaMatiereQuillaryVERAvant11_0_0");
  EXPECT_EQ(b.Lire(u"METAMATIERE", octets), nullptr);
  TXiMetaMatiere* t = b.Tables->GetTable<TXiMetaMatiere>();
  TypeMetaMatiere lu;
  ASSERT_TRUE(t->Lire(t->ChercherParLibelle(u"LV2"), lu));
  EXPECT_EQ(lu.OrigineCreation, O::OCMM_Pre_LV2);
  EXPECT_EQ(lu.CouleurMeta, 0x33);
  EXPECT_EQ(lu.Ordre, 5u);
  EXPECT_TRUE(lu.EstAffichee);
}

class TServiceMetaMatiereEssai : public TObjetInterfacable, public IServiceMetaMatiere {
  QL_CLASS(TServiceMetaMatiereEssai, TObjetInterfacable)

 public:
  TServiceMetaMatiereEssai(TXiMetaMatiere* ATable, std::vector<String>& AJournal)
      : TObjetInterfacable(true), FTable(ATable), FJournal(AJournal) {}
  void Creer(const String& ALibelle, const String& ALibelleLong, Cardinal APilier, Cardinal& ANumeroCree) override {
    FJournal.push_back(ALibelle + u"/" + ALibelleLong + u"/" + IntToStr(Integer(APilier)));
    TypeMetaMatiere m = FTable->NouvelArticle();
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.NumeroPilierDeCompetence = APilier;
    ANumeroCree = FTable->Creer(m);
  }

 private:
  TXiMetaMatiere* FTable;
  std::vector<String>& FJournal;
};

class TProxyMetaMatiereEssai : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyMetaMatiereEssai, TProxyServiceInvocable)

 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;
  void Invoquer(Integer, const TOctetsInvocation&, TOctetsInvocation&, Cardinal) override {}
};

TEST(NetTableKel_MetaMatiere, PredefinedGroupingsUnderTheirPillarFoundOrTakenOver) {
  BaseFormats b(3, {21, 0, 0, 13});
  TXiMetaMatiere* t = b.Tables->GetTable<TXiMetaMatiere>();
  TListeProxiesServicesInvocables services;
  std::vector<String> journal;
  const IPtr<IProxyServiceInvocable> proxy(Construire<TProxyMetaMatiereEssai>());
  proxy->SetGuidService(IServiceMetaMatiere::IID);
  proxy->SetImplementation(static_cast<IServiceMetaMatiere*>(Construire<TServiceMetaMatiereEssai>(t, journal)));
  services.DefinirProxy(IServiceMetaMatiere::IID, proxy.get());
  b.Tables->SetServices(&services);

  TypePilierDeCompetence p;
  p.Code = u"MATH";
  const Cardinal math = b.Tables->GetTable<TXiPilierDeCompetence>()->Creer(p);
  TypeMetaMatiere lv1 = t->NouvelArticle();
  lv1.Libelle = u"LV1";  // the user's grouping of a predefined label
  const Cardinal numeroLv1 = t->Creer(lv1);

  // Looking only: nothing created, LV1 taken over all the same.
  b.Tables->CreerArticlesInitiaux(TXiMetaMatiere::ClassInfo(), true);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(t->ChercherParOrigineCreation(O::OCMM_Pre_LV1), numeroLv1);

  b.Tables->CreerArticlesInitiaux(TXiMetaMatiere::ClassInfo(), false);
  ASSERT_EQ(journal.size(), 28u);
  EXPECT_EQ(journal[0], u"FRANCAIS/FRANCAIS/0");  // no pillar "LANGFRANC": none
  EXPECT_EQ(journal[1], u"MATHEMATIQUES/MATHEMATIQUES/" + IntToStr(Integer(math)));
  EXPECT_EQ(journal[21], u"SECT.TECHN.AGRIC.TERT./TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES/0");
  const Cardinal grec = t->ChercherParOrigineCreation(O::OCMM_Pre_Grec);
  ASSERT_NE(grec, 0u);
  TypeMetaMatiere lu;
  t->Lire(grec, lu);
  EXPECT_EQ(lu.Libelle, u"GREC");
  EXPECT_EQ(lu.LibelleLong, u"OPTION FACULTATIVE");
  journal.clear();
  b.Tables->CreerArticlesInitiaux(TXiMetaMatiere::ClassInfo(), false);
  EXPECT_TRUE(journal.empty());
  b.Tables->SetServices(nullptr);
}

}  // namespace NetTableKel_MetaMatiereTest
