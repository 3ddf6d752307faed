// Closed weeks (worked days, the year's first and last days, holidays), the cache and its
// invalidation, calendar periods meeting a domain, and the weeks and hours of a course.
#include <gtest/gtest.h>

#include "queries/data/Requetes_Cours.h"
#include "queries/data/Requetes_Domaines.h"
#include "tables/parameters/ParametresKel_Annee.h"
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

TypeDomaine DesSemaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer s : ASemaines) d.Inclure(s);
  return d;
}

TEST_F(RequetesDomainesTest, RepartirSemainesAB) {
  TypeDomaine impaires, paires;
  for (Integer s = 1; s <= 52; ++s) (s % 2 ? impaires : paires).Inclure(s);
  struct Cas {
    bool AnneeAB;  // the year's A weeks odd, B weeks even; else none
    Integer Decalage, LongueurCible, LongueurSource;
    TypeDomaine SourceA, SourceB, A, B;
  };
  for (const Cas& k : {
           Cas{true, 1, 52, 52, DesSemaines({1, 3}), DesSemaines({2}), DesSemaines({1, 3}), DesSemaines({2})},
           // Two weeks earlier: weeks before 1 are lost.
           Cas{true, 3, 52, 52, DesSemaines({1, 3, 5}), DesSemaines({4}), DesSemaines({1, 3}), DesSemaines({2})},
           // One week later: week 1 takes the year's first kind (A, week 1), which the source holds.
           Cas{true, 0, 52, 52, DesSemaines({1, 3}), DesSemaines({2}), DesSemaines({1, 2, 4}), DesSemaines({3})},
           Cas{true, 0, 52, 52, DesSemaines({3}), DesSemaines({2}), DesSemaines({4}), DesSemaines({3})},
           // Past the source's end: alternately A and B from the year's last weeks (51 is A, 52 B).
           Cas{true, 1, 14, 10, DesSemaines({1, 51}), DesSemaines({52}), DesSemaines({1, 11, 13}),
               DesSemaines({12, 14})},
           Cas{true, 1, 14, 10, DesSemaines({1}), DesSemaines({52}), DesSemaines({1}), DesSemaines({12, 14})},
           // A target shorter than the source keeps only its own weeks.
           Cas{true, 1, 3, 52, DesSemaines({1, 5}), DesSemaines({2, 4}), DesSemaines({1}), DesSemaines({2})},
           // A year of no A and no B week has nothing to copy into the new weeks.
           Cas{false, 0, 52, 52, DesSemaines({1}), DesSemaines({2}), DesSemaines({2}), DesSemaines({3})},
           // Lengths out of range are taken within 0..52.
           Cas{true, 1, 500, -4, DesSemaines({1}), DesSemaines({2}), TypeDomaine(), TypeDomaine()}}) {
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, k.AnneeAB ? impaires : TypeDomaine());
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, k.AnneeAB ? paires : TypeDomaine());
    TypeDomaine a = Semaines(40, 41), b = Semaines(40, 41);
    Domaines.RepartirSemainesAB(k.Decalage, k.LongueurCible, b, a, k.SourceB, k.SourceA, k.LongueurSource);
    EXPECT_EQ(a, k.A) << k.Decalage << " " << k.LongueurCible << " " << k.LongueurSource;
    EXPECT_EQ(b, k.B) << k.Decalage << " " << k.LongueurCible << " " << k.LongueurSource;
  }
}

}  // namespace RequetesDomainesTest
}  // namespace ql
