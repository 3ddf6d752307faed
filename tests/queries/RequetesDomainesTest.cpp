// Closed weeks (worked days, the year's first and last days, holidays), the cache and its
// invalidation, calendar periods meeting a domain, and the weeks and hours of a course.
#include <gtest/gtest.h>

#include "queries/data/Requetes_Cours.h"
#include "queries/data/Requetes_Domaines.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_JourFerie.h"
#include "tables/tables/TableKel_PeriodeCalendrier.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesDomainesTest {

using namespace BaseRequetesEssai;

TypeDomaine Semaines(Integer ADe, Integer AA) {
  TypeDomaine d;
  d.InclureIntervalle(ADe, AA);
  return d;
}

class RequetesDomainesTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TRequetesDomaines& Domaines = *Base->RequetesDomaines;

  void Ferie(TDateTime ADe, TDateTime AA) {
    TypeJourFerie j{0, ADe, AA, u"Vacances"};
    Base->XiJourFerie->Creer(j);
  }
  TypeDomaine Fermees() {
    Domaines.InvaliderCache();
    TypeDomaine d;
    Domaines.GetSemainesFermees(d);
    return d;
  }
};

TEST_F(RequetesDomainesTest, SemainesFermees) {
  // The year runs from Monday 1 September 2025 (week 1) to Friday 3 July 2026 (week 44).
  EXPECT_EQ(Fermees(), Semaines(45, 52));
  Ferie(Date(2025, 10, 20), Date(2025, 10, 25));  // Monday to Saturday of week 8
  Ferie(Date(2025, 12, 22), Date(2025, 12, 26));  // Monday to Friday of week 17: Saturday stays
  TypeDomaine attendu = Semaines(45, 52);
  attendu.Inclure(8);
  EXPECT_EQ(Fermees(), attendu);
  // The first week: days before the first day are cut, the rest are holidays.
  Base->ParametresAnnee->SetPremiereEtDerniereDate(Date(2025, 9, 4), Date(2026, 7, 3), true);
  EXPECT_FALSE(Fermees().Contient(1));
  Ferie(Date(2025, 9, 4), Date(2025, 9, 6));
  EXPECT_TRUE(Fermees().Contient(1));
}

TEST_F(RequetesDomainesTest, LeCacheAttendSonInvalidation) {
  const TypeDomaine annee = Semaines(1, 52);
  TypeDomaine d;
  Domaines.GetSemainesFermees(d);
  EXPECT_EQ(Domaines.NombreSemainesOuvertes(annee), 44);
  Ferie(Date(2025, 10, 20), Date(2025, 10, 25));
  EXPECT_EQ(Domaines.NombreSemainesOuvertes(annee), 44);
  EXPECT_TRUE(Domaines.InvaliderCache());
  EXPECT_FALSE(Domaines.InvaliderCache());
  EXPECT_EQ(Domaines.NombreSemainesOuvertes(annee), 43);
}

TEST_F(RequetesDomainesTest, PeriodesRencontrees) {
  TypeDomaine d;
  Domaines.GetDomaineDesPeriodes(TypeDomaine(), 0, d);
  EXPECT_TRUE(d.EstVide());
  TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->NouvelArticle();
  p.Libelle = u"T1";
  p.DomainePeriode = Semaines(1, 14);
  Creer(Base->XiPeriodeCalendrier, p);
  p.Libelle = u"T2";
  p.DomainePeriode = Semaines(15, 28);
  Creer(Base->XiPeriodeCalendrier, p);
  Domaines.GetDomaineDesPeriodes(Semaines(3, 4), 0, d);
  EXPECT_EQ(d, Semaines(1, 14));
  Domaines.GetDomaineDesPeriodes(Semaines(14, 15), 0, d);
  EXPECT_EQ(d, Semaines(1, 28));
}

TEST_F(RequetesDomainesTest, SemainesEtDureeDUnCours) {
  TRequetesCours& requetes = *Base->RequetesCours;
  TypeCours cours = Base->XiCours->NouvelArticle();
  cours.DomainePotentiel = Semaines(1, 33);
  cours.DomaineCours = Semaines(1, 10);
  cours.Duree = 4;
  cours.StatutCours = TypeStatutCours::EnseignementNormal;
  cours.Etat = TypeEtatCours::APoser;
  const TypeDomaine annee = Semaines(1, 52);
  cours.Periode = TypeGenrePeriode::SemaineA;
  EXPECT_EQ(requetes.NombreSemainesDuCours(cours, annee), 17);
  cours.Periode = TypeGenrePeriode::SemaineAB;
  EXPECT_EQ(requetes.NombreSemainesDuCours(cours, annee), 33);
  EXPECT_EQ(requetes.NombreSemainesEffectivesDuCours(cours, annee), 33);
  cours.Etat = TypeEtatCours::Pose;
  EXPECT_EQ(requetes.NombreSemainesEffectivesDuCours(cours, annee), 10);
  EXPECT_TRUE(requetes.CoursDebordeDuDomaine(cours, Semaines(1, 20)));
  EXPECT_FALSE(requetes.CoursDebordeDuDomaine(cours, Semaines(1, 40)));
  EXPECT_FALSE(requetes.CoursDebordeDuDomaine(cours, Semaines(40, 44)));
  EXPECT_EQ(requetes.GetDureeDuCours(cours), Base->ParametresGrille->DureeDePlaces(4));
  EXPECT_EQ(requetes.GetDureeDuCoursParNumero(0), TypeDuree());
}

}  // namespace RequetesDomainesTest
}  // namespace ql
