// A class's level-period relation and the default dates of its orientation steps by grading
// rhythm (councils moved to the next working day, bounded by the year); the levels of courses,
// of a teacher's courses by subject, and the levels that have classes.
#include <gtest/gtest.h>

#include "queries/data/Requetes_Classe.h"
#include "queries/data/Requetes_Niveau.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"
#include "tests/queries/ServicesNotationEssai.h"

namespace ql {
namespace RequetesClasseNiveauTest {

using namespace BaseRequetesEssai;
using namespace ServicesNotationEssai;
using V = std::vector<Cardinal>;
using G = TypeGenreNotation;
using PO = TypePeriodeNotationOfficielle;

class RequetesClasseTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesClasse& R = *Base->RequetesClasse;
  TParametresAnnee& A = *Base->ParametresAnnee;
  const bool DatesDesPeriodes = (A.InitialiserDatesPeriodes(), true);
  Cardinal T1 = Periode(B, u"Trimestre 1", G::Trimestrielle, 0, 0);
  Cardinal T2 = Periode(B, u"Trimestre 2", G::Trimestrielle, 1, 1);
  Cardinal T3 = Periode(B, u"Trimestre 3", G::Trimestrielle, 2, 2);
  Cardinal S1 = Periode(B, u"Semestre 1", G::Semestrielle, 0, 3);
  Cardinal S2 = Periode(B, u"Semestre 2", G::Semestrielle, 1, 4);
  Cardinal AC = Periode(B, u"Année continue", G::Annuelle, 0, 5);

  void Conseil(Cardinal AClasse, Cardinal APeriode, TDateTime ADate) {
    const Cardinal n = RelationClasse(B, AClasse, APeriode, false, false);
    TypeRelationPeriodeNotationClasse r = *OutilsTables::ContenuSiExiste(*B.XiRelationPeriodeNotationClasse, n);
    r.DateConseilSaisie = ADate;
    B.XiRelationPeriodeNotationClasse->Modifier(n, r);
  }
};

TEST_F(RequetesClasseTest, RelationNiveauPeriode) {
  const Cardinal n3 = Niveau(B, u"3EME");
  const Cardinal c = Classe(B, u"3A", G::Trimestrielle, n3);
  TypeRelationNiveauPeriodeNotation r = B.XiRelationNiveauPeriodeNotation->NouvelArticle();
  r.NumeroNiveau = n3;
  r.NumeroPeriodeNotation = T2;
  const Cardinal relation = Creer(B.XiRelationNiveauPeriodeNotation, r);
  EXPECT_EQ(R.GetRelationNiveauPeriodeDeLaClasse(T2, c), relation);
  EXPECT_EQ(R.GetRelationNiveauPeriodeDeLaClasse(T1, c), 0u);
  EXPECT_EQ(R.GetRelationNiveauPeriodeDeLaClasse(T2, 9999), 0u);
  EXPECT_EQ(R.GetRelationNiveauPeriodeDeLaClasse(9999, c), 0u);
}

TEST_F(RequetesClasseTest, DatesParDefautSansConseil) {
  const TDateTime premier = A.PremiereDate(), dernier = A.DerniereDate(), aucune;
  const auto d = [&](PO k) { return A.DateDebutPeriode(k); };
  const Cardinal trimestre = Classe(B, u"T", G::Trimestrielle), semestre = Classe(B, u"S", G::Semestrielle);
  const Cardinal annee = Classe(B, u"A", G::Annuelle), multiple = Classe(B, u"M", G::Multiple);
  struct Cas {
    Cardinal Classe;
    TDateTime Etapes[6];
  };
  for (const Cas& k : {
           Cas{trimestre, {d(PO::PremierTrimestre), d(PO::SecondTrimestre), d(PO::SecondTrimestre),
                           d(PO::TroisiemeTrimestre), d(PO::SecondTrimestre), d(PO::TroisiemeTrimestre)}},
           Cas{semestre, {premier, d(PO::PremierSemestre), d(PO::PremierSemestre), d(PO::SecondSemestre),
                          TDateTime(d(PO::PremierSemestre).Valeur - 1), d(PO::SecondSemestre)}},
           Cas{annee, {aucune, aucune, premier, dernier, aucune, dernier}},
           Cas{multiple, {premier, premier, premier, premier, premier, premier}},
           Cas{9999, {premier, premier, premier, premier, premier, premier}}}) {
    for (Integer etape = 0; etape < 6; ++etape)
      EXPECT_EQ(R.DateSaisieOrientationParDefaut(k.Classe, etape), k.Etapes[etape]) << k.Classe << " " << etape;
  }
}

TEST_F(RequetesClasseTest, ConseilsSuivisDuPremierJourOuvre) {
  // Monday to Friday worked.
  B.ParametresGrille->SetJoursOuvres({true, true, true, true, true, false, false});
  const Cardinal trimestre = Classe(B, u"T", G::Trimestrielle), semestre = Classe(B, u"S", G::Semestrielle);
  const Cardinal annee = Classe(B, u"A", G::Annuelle);
  const TDateTime apresDernier(A.DerniereDate().Valeur + 1);
  Conseil(trimestre, T2, Date(2026, 3, 13));  // a Friday: the Monday after
  Conseil(trimestre, T3, Date(2026, 9, 1));   // after the year
  Conseil(semestre, S1, Date(2026, 1, 20));   // a Tuesday: the Wednesday
  Conseil(semestre, S2, Date(2025, 8, 1));    // before the year
  Conseil(annee, AC, Date(2026, 7, 3));       // the year's last day, a Friday
  struct Cas {
    Cardinal Classe;
    Integer Etape;
    TDateTime Attendue;
  };
  for (const Cas& k : {Cas{trimestre, 4, Date(2026, 3, 16)}, Cas{trimestre, 5, apresDernier},
                       Cas{semestre, 4, Date(2026, 1, 21)}, Cas{semestre, 5, apresDernier},
                       Cas{annee, 5, apresDernier}}) {
    EXPECT_EQ(R.DateSaisieOrientationParDefaut(k.Classe, k.Etape), k.Attendue) << k.Classe << " " << k.Etape;
  }
  // A council of kind 1 with no date keeps the period's date.
  const Cardinal autre = Classe(B, u"T2", G::Trimestrielle);
  Conseil(autre, T2, TDateTime());
  EXPECT_EQ(R.DateSaisieOrientationParDefaut(autre, 4), A.DateDebutPeriode(PO::SecondTrimestre));
}

class RequetesNiveauTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesNiveau& R = *Base->RequetesNiveau;
  Cardinal N1 = Niveau(B, u"6EME"), N2 = Niveau(B, u"5EME"), N3 = Niveau(B, u"4EME");
  Cardinal C1 = Classe(B, u"6A", G::Trimestrielle, N1), C1b = Classe(B, u"6B", G::Trimestrielle, N1);
  Cardinal C2 = Classe(B, u"5A", G::Trimestrielle, N2);
  Cardinal Gr = Groupe(B, u"G");
  Cardinal M1 = Matiere(B, u"M1"), M2 = Matiere(B, u"M2");

  Cardinal Cours(Cardinal AMatiere) {
    TypeCours c = B.XiCours->NouvelArticle();
    c.NumeroMatiere = AMatiere;
    return Creer(B.XiCours, c);
  }
  void Lier(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMatiere = 0) {
    TypeRelationCoursRessource r = B.XiRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = AMatiere;
    r.DomaineRelation = TypeDomaine::Plein();
    Creer(B.XiRelationCoursRessource, r);
  }
};

TEST_F(RequetesNiveauTest, NiveauxDesCoursEtDuProfesseur) {
  using R_ = TypeGenreRessource;
  const Cardinal e = Eleve(B, u"E");
  Relation(B, R_::Classe, C2, e, Date(2025, 9, 1), Date(2026, 7, 3));
  Relation(B, R_::Groupe, Gr, e, Date(2025, 9, 1), Date(2026, 7, 3));
  const Cardinal k1 = Cours(M2), k2 = Cours(M2), k3 = Cours(M1);
  Lier(k1, R_::Classe, C1);
  Lier(k1, R_::Classe, C1b);  // the same level twice
  Lier(k2, R_::Groupe, Gr);
  Lier(k3, R_::Classe, C1);
  Lier(k3, R_::Groupe, Gr);
  Professeurs(B, 5);
  const Cardinal prof = 5;
  Lier(k1, R_::Professeur, prof, M1);  // the teacher's own subject
  Lier(k2, R_::Professeur, prof);      // the course's
  Lier(k3, R_::Professeur, prof);
  V v;
  R.ListeNiveauxDuCours(k1, v);
  EXPECT_EQ(v, V{N1});
  R.ListeNiveauxDuCours(k2, v);
  EXPECT_EQ(v, V{N2});
  R.ListeNiveauxDuCours(k3, v);
  EXPECT_EQ(v, (V{N1, N2}));
  R.ListeNiveauxDuCours(0, v);
  EXPECT_TRUE(v.empty());

  const TypeEnsembleStatutsCours statuts{TypeStatutCours::EnseignementNormal};
  const TypeDomaine annee = TypeDomaine::Plein();
  R.ListeNiveauxDesCoursDuProfesseurEnMatiere(prof, M1, v, annee, statuts, true);
  EXPECT_EQ(v, (V{N1, N2}));
  R.ListeNiveauxDesCoursDuProfesseurEnMatiere(prof, M2, v, annee, statuts, true);
  EXPECT_EQ(v, V{N2});
  R.ListeNiveauxDesCoursDuProfesseur(prof, statuts, v, annee, true);
  EXPECT_EQ(v, (V{N1, N2}));
  R.ListeNiveauxDesCoursDuProfesseur(prof, TypeEnsembleStatutsCours{}, v, annee, true);
  EXPECT_TRUE(v.empty());
  R.ListeMatieresDesCoursDuProfesseurAuNiveau(prof, N2, v, annee, statuts, true);
  EXPECT_EQ(v, (V{M1, M2}));
  R.ListeMatieresDesCoursDuProfesseurAuNiveau(prof, N1, v, annee, statuts, true);
  EXPECT_EQ(v, V{M1});
  R.ListeMatieresDesCoursDuProfesseurAuNiveau(prof, N3, v, annee, statuts, true);
  EXPECT_TRUE(v.empty());
}

TEST_F(RequetesNiveauTest, NiveauxAvecClasses) {
  V v;
  R.ListeNiveauxAvecClasses(v);
  V attendus;
  for (Cardinal n : B.XiNiveau->ListeOrdonnee())
    if (n == N1 || n == N2) attendus.push_back(n);
  EXPECT_EQ(v, attendus);
}

}  // namespace RequetesClasseNiveauTest
}  // namespace ql
