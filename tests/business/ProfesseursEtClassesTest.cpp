// The class-pupil relation counts and the teacher rules over a small school.
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/SysUtils.h"

#include "business/rules/VerProfesseur.h"
#include "business/rules/VerRelationClasseEleve.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "platform/rtl/DateTime.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tests/business/BaseCouranteEssai.h"

namespace ProfesseursEtClassesTest {
using namespace ql;
using namespace ql::essai_metier;
namespace R = ql::VerRelationClasseEleve;
namespace P = ql::VerProfesseur;

constexpr double SansFin = TXiRelationRessourceEleve::DateSansFin;

class ProfesseursEtClasses : public ::testing::Test {
 protected:
  void SetUp() override { VerUtilisateurConnecte::Reinitialiser(); }
  void TearDown() override { VerUtilisateurConnecte::Reinitialiser(); }
  Cardinal Classe(Cardinal ANiveau, Cardinal AProf, Cardinal AProf2 = 0) {
    return BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse, [&](TypeClasse& c) {
      c.Nom = u"C" + IntToStr(++Compteur);
      c.NumeroNiveau = ANiveau;
      c.NumeroProfPrincipal = AProf;
      c.NumeroProfPrincipal2 = AProf2;
    });
  }
  Cardinal Eleve() { return BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve); }
  void Relation(Cardinal AClasse, Cardinal AEleve, double ADebut, double AFin) {
    BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = TDateTime(ADebut);
      r.DateFin = TDateTime(AFin);
    });
  }
  BaseCouranteEssai B;
  Integer Compteur = 0;
};

TEST_F(ProfesseursEtClasses, ClassesDUnEleveSansDoublon) {
  const Cardinal a = Classe(0, 0), b = Classe(0, 0);
  const Cardinal e = Eleve();
  Relation(a, e, 45000, 45030);
  Relation(b, e, 45031, 45060);
  Relation(a, e, 45061, SansFin);  // back to A: A comes last
  EXPECT_EQ(TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(e, TDateTime(44000), TDateTime(46000)),
            (std::vector<Cardinal>{b, a}));
  EXPECT_EQ(TRelationClasseEleve::NombreDElevesDeLaClasseNumero(a, TDateTime(44000), TDateTime(46000)), 1);
  // A change-of-class day covered by two relations has no single relation.
  Relation(b, e, 45030, 45030);
  Parcours::Acceder(B.Base->XiEleve, e);
  EXPECT_EQ(R::RelationClasseDeLEleveCourantALaDate(TDateTime(45030)), 0u);
  EXPECT_NE(R::RelationClasseDeLEleveCourantALaDate(TDateTime(45045)), 0u);
  EXPECT_EQ(R::NombreDeClassesDeLEleveCourant(TDateTime(44000), TDateTime(46000)), 2);
  EXPECT_EQ(R::NombreDElevesDeLaClasseEntreDates(b, TDateTime(45031), TDateTime(45031)), 1);
}

TEST_F(ProfesseursEtClasses, ClasseCommuneDesEleves) {
  B.Base->ParametresAnnee->SetPremiereEtDerniereDate(TDateTime(45000), TDateTime(45300), true);
  const Cardinal a = Classe(0, 0), b = Classe(0, 0);
  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve(), sans = Eleve();
  Relation(a, e1, 45000, SansFin);
  Relation(b, e2, 45000, 45100);
  Relation(a, e2, 45101, SansFin);
  Relation(b, e3, 45000, SansFin);
  Cardinal classe = 99;
  EXPECT_FALSE(R::ClasseCommuneDesEleves({}, classe));
  EXPECT_TRUE(R::ClasseCommuneDesEleves({e1, e2}, classe));
  EXPECT_EQ(classe, a);
  EXPECT_FALSE(R::ClasseCommuneDesEleves({e1, e3}, classe));
  EXPECT_EQ(classe, 0u);
  EXPECT_TRUE(R::ClasseCommuneDesEleves({sans}, classe));  // one pupil: true, even without class
  EXPECT_EQ(classe, 0u);
}

// The third-year classes of a teacher: a class of another level between two third-year classes
// is passed over (stopping there would lose the second third-year class).
TEST_F(ProfesseursEtClasses, ClassesDeTroisiemeDuProfesseur) {
  const Cardinal troisieme = BaseCouranteEssai::Creer<TypeNiveau>(B.Base->XiNiveau, [](TypeNiveau& n) {
    n.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_3EME;
  });
  const Cardinal quatrieme = BaseCouranteEssai::Creer<TypeNiveau>(B.Base->XiNiveau);
  const Cardinal prof = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  const Cardinal c1 = Classe(troisieme, prof), c2 = Classe(quatrieme, prof), c3 = Classe(troisieme, prof);
  Classe(troisieme, 0);
  struct Vues {
    TXiClasse* Classes;
    std::vector<Cardinal> Liste;
  } v{B.Base->XiClasse, {}};
  Parcours::Acceder(B.Base->XiProfesseur, prof);
  EXPECT_FALSE(P::ParcourirClassesDeTroisiemeDuProfesseurCourant(
      [](void* d) {
        auto& x = *static_cast<Vues*>(d);
        x.Liste.push_back(Parcours::NumeroCourant(x.Classes));
        return false;
      },
      &v));
  EXPECT_EQ(v.Liste, (std::vector<Cardinal>{c1, c3}));
  EXPECT_TRUE(P::EstProfesseurPrincipalDeTroisieme(prof));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiProfesseur), prof);

  const Cardinal e1 = Eleve(), e2 = Eleve(), e3 = Eleve();
  Relation(c1, e1, 0, SansFin);
  Relation(c2, e2, 0, SansFin);
  Relation(c3, e3, 0, SansFin);
  P::DefinirProfesseurConnecte(prof);
  EXPECT_EQ(P::NombreDElevesDesClassesDeTroisiemeDuProfesseurConnecte(TDateTime(0), TDateTime(SansFin)), 2);
  EXPECT_EQ(P::NombreDElevesDesClassesDuProfesseurConnecte(TDateTime(0), TDateTime(SansFin)), 3);
}

TEST_F(ProfesseursEtClasses, ExtractionEtIdentifiants) {
  const Cardinal p1 = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  const Cardinal p2 = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
  P::ExtraireUniquementLesProfesseurs({p2});
  EXPECT_EQ(P::NombreDeProfesseursExtraits(), 1u);
  P::ModifierExtractionDeTousLesProfesseurs(true);
  EXPECT_EQ(P::NombreDeProfesseursExtraits(), 2u);
  EXPECT_FALSE(P::ModifierExtractionProfesseur(999, true));
  TypeProfesseur r;
  B.Base->XiProfesseur->Lire(p1, r);
  EXPECT_EQ(P::NumeroProfesseurDepuisIdent(r.Ident), p1);
  EXPECT_EQ(P::NumeroProfesseurDepuisIdent(0), 0u);
  EXPECT_TRUE(P::ChercherProfesseurParIdent(r.Ident));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiProfesseur), p1);
}

TEST_F(ProfesseursEtClasses, DatesEtTextesDesAppartenances) {
  TParametresAnnee& annee = *B.Base->ParametresAnnee;
  annee.SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
  const double debut = annee.PremiereDate().Valeur, fin = annee.DerniereDate().Valeur;
  const Cardinal a = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse, [](TypeClasse& c) { c.Nom = u"4A"; });
  const Cardinal b = Classe(0, 0);
  const Cardinal e = Eleve(), reste = Eleve();
  Relation(a, e, debut - 30, debut + 40);  // starts before the year
  Relation(b, e, debut + 41, SansFin);
  Relation(a, reste, debut, SansFin);
  const Cardinal ra = 1;
  EXPECT_EQ(TRelationClasseEleve::StrClasse(ra), u"4A");
  EXPECT_EQ(TRelationClasseEleve::StrPeriode(ra, false), u"du 02/09 au 12/10");
  EXPECT_EQ(TRelationClasseEleve::StrClasseEtPeriode(3, true), u"4A du 02/09/24 au 27/06/25");  // open end: the year's
  EXPECT_THROW(TRelationClasseEleve::StrClasse(99), Exception);

  Parcours::Acceder(B.Base->XiEleve, e);
  Parcours::Acceder(B.Base->XiClasse, a);
  Parcours::Acceder(B.Base->XiRelationRessourceEleve, 3);
  EXPECT_EQ(R::DateSortieEleveCourantDeLaClasseCourante(TDateTime(debut), TDateTime(fin)).Valeur, debut + 40);
  EXPECT_EQ(R::DateEntreeEleveCourantDansLaClasseCourante(TDateTime(debut), TDateTime(fin)).Valeur, debut);
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiRelationRessourceEleve), 3u);  // restored
  EXPECT_TRUE(R::AccederDerniereRelationEleveCourantDansClasseCourante());
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiRelationRessourceEleve), ra);  // left on it
  EXPECT_EQ(R::DateFinClasseEleveCourantALaDate(TDateTime(debut + 50)).Valeur, fin);
  EXPECT_EQ(R::DateDebutClasseEleveCourantALaDate(TDateTime(debut + 50)).Valeur, debut + 41);
  EXPECT_EQ(R::DateDebutClasseEleveEntreDates(e, TDateTime(debut), TDateTime(fin)).Valeur, debut + 41);
  EXPECT_EQ(R::DateFinClasseEleveCourantALaDate(TDateTime(fin + 400)).Valeur, fin);  // open end: capped
  EXPECT_EQ(R::DateFinClasseEleveCourantALaDate(TDateTime(debut - 100)).Valeur, 0);

  EXPECT_EQ(R::StrDateSortieEleveDeLaClasse(e, a, u"dd/mm/yyyy", true), u"12/10/2024");
  EXPECT_EQ(R::StrDateSortieEleveDeLaClasse(e, 0, u"dd/mm/yyyy", true), u"");
  EXPECT_TRUE(R::DerniereClasseEleveCourantEstClasseCourante() == false);
  EXPECT_TRUE(R::AccederDerniereClasseEleveCourant());
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiClasse), b);
  EXPECT_TRUE(R::DerniereClasseEleveCourantEstClasseCourante());
  EXPECT_FALSE(R::ExisteEleveEnClasseDeTroisieme());
}

// Grades of a class's pupils in services of that class: a class and a group that bear the same
// record number tell the intended reading (the service's class) from a comparison of the
// service's group with the class number.
TEST_F(ProfesseursEtClasses, NotesDeLEleveDansLesServicesDeLaClasse) {
  const Cardinal classe = Classe(0, 0), autre = Classe(0, 0);
  const Cardinal groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
  ASSERT_EQ(groupe, classe);
  const Cardinal e = Eleve();
  const Cardinal relation = BaseCouranteEssai::Creer<TypeRelationRessourceEleve>(
      B.Base->XiRelationRessourceEleve, [&](TypeRelationRessourceEleve& r) {
        r.GenreRessource = TypeGenreRessource::Classe;
        r.NumeroRessource = classe;
        r.NumeroEleve = e;
        r.DateFin = TDateTime(SansFin);
      });
  auto noteDans = [&](Cardinal AClasse, Cardinal AGroupe) {
    const Cardinal matiere = BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [&](TypeMatiere& m) {
      m.Code = u"M" + IntToStr(++Compteur);
    });
    const Cardinal service = BaseCouranteEssai::Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.NumeroMatiere = matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
    });
    const Cardinal devoir = BaseCouranteEssai::Creer<TypeDevoir>(B.Base->XiDevoir);
    BaseCouranteEssai::Creer<TypeRelationDevoirService>(B.Base->XiRelationDevoirService, [&](TypeRelationDevoirService& r) {
      r.NumeroDevoir = devoir;
      r.NumeroService = service;
    });
    BaseCouranteEssai::Creer<TypeNoteDEleve>(B.Base->XiNoteDEleve, [&](TypeNoteDEleve& n) {
      n.NumeroEleve = e;
      n.NumeroDevoir = devoir;
    });
  };
  Parcours::Acceder(B.Base->XiRelationRessourceEleve, relation);
  noteDans(autre, groupe);  // the group's number is the class's, but the service is another class's
  EXPECT_FALSE(R::EleveDeLaRelationCouranteANotesDansLeGroupe());
  noteDans(classe, 0);  // a service of the class itself
  EXPECT_TRUE(R::EleveDeLaRelationCouranteANotesDansLeGroupe());
}

}  // namespace ProfesseursEtClassesTest
