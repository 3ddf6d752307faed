// The small relation services bound to periods: pupils' period records, level - period
// relations and pupils' bonus marks per (period, service): checks before any write, the
// tables' unique keys, and the array deletions.
#include <gtest/gtest.h>

#include "database/services/ServiceKel_RelationEleveService.h"
#include "database/services/ServiceKel_RelationNiveauPeriodeNotation.h"
#include "database/services/ServiceKel_RelationPeriodeNotationEleve.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_RelationEleveService.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ServicesRelationsPeriodesTests {

using namespace essai_services;
using O = TypeOptionOperationTableau;

TEST(ServiceRelationPeriodeNotationEleve, RecordsOfAPupilPerPeriod) {
  BaseServicesEssai b;
  const Cardinal eleve = b.Eleve(u"Alice"), t1 = b.Periode(u"T1"), t2 = b.Periode(u"T2");
  const Cardinal mention = BaseServicesEssai::Creer<TypeMention>(b.Base->XiMention, [](TypeMention& m) {
    m.Libelle = u"Félicitations";
  });
  const auto service = b.Service<IServiceRelationPeriodeNotationEleve>();
  Cardinal r1 = 0, r2 = 0, autre = 0;
  const std::vector<std::size_t> vide = b.Empreintes();
  for (const auto& [e, p, m] : {std::tuple<Cardinal, Cardinal, Cardinal>{0, t1, mention}, {eleve, 0, mention},
                                {eleve, t1, 0}})
    EXPECT_THROW(service->Creer(e, p, m, autre), EExceptionArticleInexistant);
  EXPECT_EQ(b.Empreintes(), vide);
  service->Creer(eleve, t1, mention, r1);
  service->Creer(eleve, t2, mention, r2);
  EXPECT_THROW(service->Creer(eleve, t1, mention, autre), EExceptionCreationImpossible);
  // Moving a record onto a period the pupil already has a record for is refused.
  EXPECT_THROW(service->ModifierPeriodeNotation(r2, t1), EExceptionModificationImpossible);
  service->ModifierCommentaire(r1, u"Bon trimestre");
  service->ModifierCommentaire(r1, u"");
  TypeRelationPeriodeNotationEleve lu;
  b.Base->XiRelationPeriodeNotationEleve->LireVerifie(r1, lu);
  EXPECT_EQ(lu.Commentaire, u"");
  EXPECT_EQ(lu.NumeroPeriodeNotation, t1);
  EXPECT_THROW(service->ModifierMention(r1, 0), EExceptionArticleInexistant);

  service->Supprimer(r2);
  const Cardinal tableau[] = {r1, r2};
  const IPtr<IResultat> r = service->SupprimerTableau(TOpenArray<Cardinal>(tableau, 2), O::OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> t;
  ASSERT_TRUE(Supports<IResultatOperationTableau>(r.get(), t));
  EXPECT_EQ(t->GetNombreSucces(), 1);
  EXPECT_EQ(t->GetElementsEnErreur(), (TCardinalDynArray{r2}));
  EXPECT_EQ(b.Base->XiRelationPeriodeNotationEleve->NombreArticles(), 0);
}

TEST(ServiceRelationNiveauPeriodeNotation, APeriodIsBoundOnceToALevel) {
  BaseServicesEssai b;
  const Cardinal niveau = b.Niveau(u"3E"), periode = b.Periode(u"Brevet blanc");
  const auto service = b.Service<IServiceRelationNiveauPeriodeNotation>();
  Cardinal n = 0, autre = 0;
  EXPECT_THROW(service->Creer(0, niveau, autre), EExceptionArticleInexistant);
  EXPECT_THROW(service->Creer(periode, 0, autre), EExceptionArticleInexistant);
  service->Creer(periode, niveau, n);
  TypeRelationNiveauPeriodeNotation lu;
  b.Base->XiRelationNiveauPeriodeNotation->LireVerifie(n, lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationRelationNiveauperiodeNotation::OCRNPN_Utilisateur);
  EXPECT_THROW(service->Creer(periode, niveau, autre), EExceptionCreationImpossible);
  service->Supprimer(n);
  EXPECT_THROW(service->Supprimer(n), EExceptionArticleInexistant);
}

TEST(ServiceRelationEleveService, ABonusPerPupilAndPeriodService) {
  BaseServicesEssai b;
  b.Base->XiRelationPeriodeNotationService->SuspendreVerifications(true);
  const Cardinal eleve = b.Eleve(u"Bruno");
  const Cardinal ps1 = BaseServicesEssai::Creer<TypeRelationPeriodeNotationService>(
      b.Base->XiRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& r) {
        r.NumeroPeriodeNotation = b.Periode(u"T1");
      });
  const Cardinal ps2 = BaseServicesEssai::Creer<TypeRelationPeriodeNotationService>(
      b.Base->XiRelationPeriodeNotationService, [&](TypeRelationPeriodeNotationService& r) {
        r.NumeroPeriodeNotation = b.Periode(u"T2");
      });
  const auto service = b.Service<IServiceRelationEleveService>();
  Cardinal n = 0;
  EXPECT_THROW(service->Creer(eleve, 0, Note(1), n), EExceptionArticleInexistant);
  EXPECT_THROW(service->Creer(0, ps1, Note(1), n), EExceptionArticleInexistant);
  service->Creer(eleve, ps1, Note(1, 50), n);
  service->ModifierBonus(n, Note(2));
  service->ModifierRelationPeriodeNotationService(n, ps2);
  EXPECT_THROW(service->ModifierRelationPeriodeNotationService(n, 999), EExceptionArticleInexistant);
  TypeRelationEleveService lu;
  b.Base->XiRelationEleveService->LireVerifie(n, lu);
  EXPECT_EQ(lu.Bonus, Note(2));
  EXPECT_EQ(lu.NumeroRelationPeriodeNotationService, ps2);
  const Cardinal tableau[] = {n};
  EXPECT_FALSE(service->SupprimerTableau(TOpenArray<Cardinal>(tableau, 1), O::OOT_AnnulerSiErreur));
  EXPECT_EQ(b.Base->XiRelationEleveService->NombreArticles(), 0);
}

}  // namespace ServicesRelationsPeriodesTests
}  // namespace ql
