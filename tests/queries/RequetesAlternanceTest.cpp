// The alternation that describes a course's weeks: the exact frequencies first, else the most in
// common; the predefined empty alternation otherwise.
#include <gtest/gtest.h>

#include "queries/data/Requetes_Alternance.h"
#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesAlternanceTest {

using namespace BaseRequetesEssai;
using F = TypeFrequencePlace;

class RequetesAlternanceTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();

  Cardinal Alternance(const char16_t* ACode, TypeChoixFrequencePlace AChoix, Cardinal ANumerateur = 1) {
    TypeAlternance a = Base->XiAlternance->NouvelArticle();
    a.Code = ACode;
    a.ChoixFrequence = AChoix;
    a.DomaineAlternance = TypeDomaine::Plein();
    a.Numerateur = ANumerateur;
    const Cardinal n = Creer(Base->XiAlternance, a);
    TypeRelationAlternancePeriodeCalendrierCalendrier r =
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->NouvelArticle();
    r.NumeroAlternance = n;
    r.NumeroPeriodeCalendrier = 0;
    r.NumeroCalendrier = 0;
    Creer(Base->XiRelationAlternancePeriodeCalendrierCalendrier, r);
    return n;
  }
  TypeCours CoursQ(bool APremiere, bool ASeconde) {
    TypeCours c = Base->XiCours->NouvelArticle();
    c.DomainePotentiel = TypeDomaine::Plein();
    c.Periode = TypeGenrePeriode::SemaineQ;
    c.Etat = TypeEtatCours::APoser;
    c.NumeroCalendrier = 0;
    c.ChoixSemaine = TypeChoixSemaine();
    if (APremiere) c.ChoixSemaine.Include(TypeSemaineFrequence::S1);
    if (ASeconde) c.ChoixSemaine.Include(TypeSemaineFrequence::S2);
    return c;
  }
};

TEST_F(RequetesAlternanceTest, FrequencesExactesPuisLesPlusProches) {
  TRequetesAlternance& r = *Base->RequetesAlternance;
  const Cardinal q1 = Alternance(u"ZQ1", {F::QZ1});
  EXPECT_EQ(r.GetAlternanceDuCours(CoursQ(true, true)), q1);  // no exact match: the most in common
  const Cardinal q = Alternance(u"ZQ", {F::QZ1, F::QZ2});
  EXPECT_EQ(r.GetAlternanceDuCours(CoursQ(true, true)), q);
  EXPECT_EQ(r.GetAlternanceDuCours(CoursQ(true, false)), q1);
  const Cardinal h = Alternance(u"ZH", {F::H}, 3);
  EXPECT_EQ(r.GetNumerateurDeDomaine(TypeDomaine::Plein(), 0), 3u);
  EXPECT_EQ(r.GetNumerateurDeDomaine(TypeDomaine(), 0), 0u);
  TypeCours ab = CoursQ(false, false);
  ab.Periode = TypeGenrePeriode::SemaineAB;
  EXPECT_EQ(r.GetAlternanceDuCours(ab), h);
  // Weeks that are not the whole year, on a fortnight course: the predefined empty alternation.
  TypeCours partiel = CoursQ(true, true);
  partiel.DomainePotentiel = TypeDomaine();
  partiel.DomainePotentiel.InclureIntervalle(1, 10);
  EXPECT_EQ(r.GetAlternanceDuCours(partiel),
            Base->XiAlternance->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide));
}

}  // namespace RequetesAlternanceTest
}  // namespace ql
