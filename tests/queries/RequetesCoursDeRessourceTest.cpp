// The courses of a resource over a set of weeks and its busiest week.
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "queries/data/Requetes_CoursDeRessource.h"
#include "queries/data/Requetes_Cours.h"
#include "queries/data/Requetes_Domaines.h"
#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesCoursDeRessourceTest {

using namespace BaseRequetesEssai;
using G = TypeGenreRessource;

TypeDomaine Semaines(Integer ADe, Integer AA) {
  TypeDomaine d;
  d.InclureIntervalle(ADe, AA);
  return d;
}

class RequetesCoursDeRessourceTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();

  // A course of the resource on those weeks; its relation's number.
  Cardinal Cours(G AGenre, Cardinal ARessource, const TypeDomaine& ASemaines, Cardinal& ACours) {
    TypeCours c = Base->XiCours->NouvelArticle();
    ACours = Creer(Base->XiCours, c);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ASemaines;
    return Creer(Base->XiRelationCoursRessource, r);
  }
  // A course of that subject and kin; its number.
  Cardinal CoursDe(Cardinal AMatiere, TypeParenteCours AParente = TypeParenteCours::CoursSimple, Cardinal APere = 0) {
    TypeCours c = Base->XiCours->NouvelArticle();
    c.NumeroMatiere = AMatiere;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    return Creer(Base->XiCours, c);
  }
  // The resource joins the course on those weeks, with its own subject (0: none).
  Cardinal Lier(Cardinal ACours, G AGenre, Cardinal ARessource, Cardinal AMatiere = 0,
                const TypeDomaine& ASemaines = Semaines(1, 52)) {
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroMatiere = AMatiere;
    r.DomaineRelation = ASemaines;
    return Creer(Base->XiRelationCoursRessource, r);
  }
  Cardinal Professeur() {
    TypeProfesseur p = Base->XiProfesseur->NouvelArticle();
    p.Nom = u"P" + IntToStr(Integer(++FProfesseurs));
    p.NumeroAuthentifiant = 0;
    p.NumeroAuthentifiantCAS = 0;
    p.NumeroAuthentifiantENT = 0;
    p.NumeroAuthentifiantQuillary = 0;
    p.NumeroAutorisation = 0;
    p.NumeroCivilite = 0;
    p.NumeroContraintes = 0;
    p.NumeroCoordonnees = 0;
    p.NumeroDiscipline = 0;
    p.NumeroDisciplineRecrut = 0;
    p.NumeroEtablissementVS = 0;
    p.NumeroFonctionProf = 0;
    p.NumeroGrade = 0;
    p.NumeroInspecteur = 0;
    p.NumeroVeraDud = 0;
    p.NumeroMatierePref = 0;
    p.NumeroModaliteAffectation = 0;
    p.NumeroModaliteService = 0;
    p.NumeroNatureSupport = 0;
    p.NumeroStatut = 0;
    p.NumeroVilleNaissance = 0;
    return Creer(Base->XiProfesseur, p);
  }
  Cardinal FProfesseurs = 0;
  Cardinal Matiere() {
    TypeMatiere m = Base->XiMatiere->NouvelArticle();
    m.Code = u"M" + IntToStr(Integer(++FMatieres));
    m.Libelle = m.Code;
    m.NumeroMetaMatiere = 0;
    return Creer(Base->XiMatiere, m);
  }
  Cardinal FMatieres = 0;
  Cardinal Partie(Cardinal AClasse) {
    TypePartieDeClasse p = Base->XiPartieDeClasse->NouvelArticle();
    p.NumeroClasse = AClasse;
    return Creer(Base->XiPartieDeClasse, p);
  }
};

TEST_F(RequetesCoursDeRessourceTest, CoursEtSemaineLaPlusChargeeDUnGroupe) {
  TRequetesCoursDeRessource& r = *Base->RequetesCoursDeRessource;
  const Cardinal groupe = Groupe(*Base, u"G1");
  Cardinal c1 = 0, c2 = 0, c3 = 0;
  const Cardinal r1 = Cours(G::Groupe, groupe, Semaines(1, 52), c1);
  Cours(G::Groupe, groupe, Semaines(1, 52), c2);
  Cours(G::Groupe, groupe, Semaines(5, 5), c3);
  ASSERT_NE(c3, 0u);
  EXPECT_EQ(r.NombreMaxCoursParSemaine(G::Groupe, groupe, false, Semaines(1, 52)), 3);
  EXPECT_EQ(r.NombreMaxCoursParSemaine(G::Groupe, groupe, false, Semaines(10, 12)), 2);
  EXPECT_EQ(r.NombreMaxCoursParSemaine(G::Groupe, groupe, false, TypeDomaine()), 0);
  std::vector<Cardinal> cours;
  r.GetCoursDeRessource(G::Groupe, groupe, cours, false, Semaines(5, 5), 0);
  EXPECT_EQ(cours, (std::vector<Cardinal>{c1, c2, c3}));
  r.GetCoursDeRessource(G::Groupe, groupe, cours, false, Semaines(6, 8), 0);
  EXPECT_EQ(cours, (std::vector<Cardinal>{c1, c2}));
  Cardinal relation = 0;
  EXPECT_TRUE(r.ChercherRelationHorsListe(G::Groupe, groupe, relation, {}, Semaines(1, 2), c1));
  EXPECT_EQ(relation, r1);
  EXPECT_FALSE(r.ChercherRelationHorsListe(G::Groupe, groupe, relation, {r1}, Semaines(1, 2), c1));
  EXPECT_FALSE(r.ChercherRelationHorsListe(G::Groupe, groupe, relation, {}, Semaines(6, 8), c3));
}

// The subject a course has for each resource: a teacher's relation subject wins for that teacher
// only; a class always gets the course's; a resource outside the course (or its weeks) gets none.
TEST_F(RequetesCoursDeRessourceTest, MatiereDuCoursPourChaqueRessource) {
  TRequetesCoursDeRessource& r = *Base->RequetesCoursDeRessource;
  const Cardinal m1 = Matiere(), m2 = Matiere(), m3 = Matiere();
  const Cardinal p1 = Professeur(), p2 = Professeur(), p3 = Professeur(), p4 = Professeur();
  const Cardinal classe = Classe(*Base, u"6A");
  const Cardinal simple = CoursDe(m1);
  Lier(simple, G::Professeur, p1, m2);
  Lier(simple, G::Professeur, p2);
  Lier(simple, G::Professeur, p4, m2, Semaines(20, 30));
  Lier(simple, G::Classe, classe);
  const Cardinal divergent = CoursDe(m1);  // each teacher with a subject of his own
  Lier(divergent, G::Professeur, p1, m2);
  Lier(divergent, G::Professeur, p2, m3);
  Lier(divergent, G::Classe, classe);
  struct Cas {
    const char* Nom;
    Cardinal Cours;
    G Genre;
    Cardinal Ressource;
    TypeDomaine Domaine;
    Cardinal Attendue;
  };
  const Cas cas[] = {
      {"relation subject for its teacher", simple, G::Professeur, p1, Semaines(1, 52), m2},
      {"course subject for the other teacher", simple, G::Professeur, p2, Semaines(1, 52), m1},
      {"teacher outside the course", simple, G::Professeur, p3, Semaines(1, 52), 0},
      {"relation subject inside its weeks", simple, G::Professeur, p4, Semaines(25, 26), m2},
      {"teacher outside his weeks", simple, G::Professeur, p4, Semaines(1, 5), 0},
      {"class gets the course subject", simple, G::Classe, classe, Semaines(1, 52), m1},
      {"class despite subjects per teacher", divergent, G::Classe, classe, Semaines(1, 52), m1},
      {"one teacher of the divergent course", divergent, G::Professeur, p2, Semaines(1, 52), m3},
      {"no such course", 999, G::Professeur, p1, Semaines(1, 52), 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(r.GetMatiereDuCoursPourRessource(c.Cours, c.Genre, c.Domaine, c.Ressource), c.Attendue) << c.Nom;
  TypeEnsembleCardinal matieres;
  r.AjouterMatieresDuCours(simple, G::Professeur, Semaines(1, 52), p1, matieres, true);
  EXPECT_EQ(OutilsTables::NumerosDeEnsemble(matieres), (std::vector<Cardinal>{m1, m2}));
}

// A father course holds its resources in its child courses: found there only when children are
// asked; a class is found through one of its parts; excluded relations are skipped.
TEST_F(RequetesCoursDeRessourceTest, RessourceDansLesCoursFils) {
  TRequetesCoursDeRessource& r = *Base->RequetesCoursDeRessource;
  const Cardinal m1 = Matiere(), m2 = Matiere(), mp = Matiere();
  const Cardinal p1 = Professeur(), p2 = Professeur();
  const Cardinal classe = Classe(*Base, u"5B");
  const Cardinal partie = Partie(classe);
  const Cardinal pere = CoursDe(mp, TypeParenteCours::CoursPere);
  const Cardinal fils1 = CoursDe(m1, TypeParenteCours::CoursFils, pere);
  const Cardinal fils2 = CoursDe(m2, TypeParenteCours::CoursFils, pere);
  const Cardinal r1 = Lier(fils1, G::Professeur, p1);
  Lier(fils2, G::Professeur, p2, 0, Semaines(10, 20));
  Lier(fils2, G::PartieDivision, partie);
  const TypeDomaine annee = Semaines(1, 52);
  Cardinal relation = 0;
  EXPECT_FALSE(r.CoursContientRessource(G::Professeur, false, annee, pere, p1));
  EXPECT_TRUE(r.CoursContientRessource(relation, G::Professeur, {}, true, annee, pere, p1));
  EXPECT_EQ(relation, r1);
  EXPECT_FALSE(r.CoursContientRessource(relation, G::Professeur, {r1}, true, annee, pere, p1));
  EXPECT_EQ(relation, 0u);
  EXPECT_FALSE(r.CoursContientRessource(G::Professeur, true, Semaines(30, 40), pere, p2));
  EXPECT_TRUE(r.CoursContientRessource(G::Classe, true, annee, pere, classe));
  EXPECT_FALSE(r.CoursContientRessource(G::Classe, true, annee, fils1, classe));
  EXPECT_TRUE(r.CoursAvecRessource(G::Classe, true, false, true, annee, pere, classe));
  EXPECT_FALSE(r.CoursAvecRessource(G::Classe, true, false, false, annee, pere, classe));
  EXPECT_TRUE(r.CoursAvecRessource(G::PartieDivision, false, false, false, annee, fils2, partie));
  EXPECT_FALSE(r.CoursAvecRessource(G::PartieDivision, false, false, false, annee, pere, partie));
  EXPECT_FALSE(r.CoursAvecRessource(G::Professeur, true, false, false, annee, 999, p1));
  EXPECT_EQ(r.GetMatiereDuCoursPourRessource(pere, G::Professeur, annee, p2), m2);
  EXPECT_EQ(r.GetMatiereDuCoursPourRessource(pere, G::Classe, annee, classe), mp);
  TypeEnsembleCardinal matieres;
  r.AjouterMatieresDuCours(pere, G::Professeur, annee, p1, matieres, true);
  EXPECT_EQ(OutilsTables::NumerosDeEnsemble(matieres), (std::vector<Cardinal>{m1, mp}));
}

// The predefined check drops the alternation the course's period already implies; a relation's
// empty alternation is none.
TEST_F(RequetesCoursDeRessourceTest, AlternanceDuCoursPourUnProfesseur) {
  TRequetesCoursDeRessource& r = *Base->RequetesCoursDeRessource;
  TXiAlternance& alternances = *Base->XiAlternance;
  auto predefinie = [&](TypeOrigineCreationAlternance AOrigine) {
    Cardinal n = alternances.NumeroAlternancePredefinie(AOrigine);
    if (n == 0) {
      TypeAlternance a = alternances.NouvelArticle();
      a.OrigineCreation = AOrigine;
      a.Code = u"O" + IntToStr(Integer(AOrigine));
      n = Creer(Base->XiAlternance, a);
      alternances.FixerAlternancePredefinie(AOrigine, n);
    }
    return n;
  };
  const Cardinal vide = predefinie(TypeOrigineCreationAlternance::OCA_Vide);
  const Cardinal h = predefinie(TypeOrigineCreationAlternance::OCA_Pre_H);
  const Cardinal q1 = predefinie(TypeOrigineCreationAlternance::OCA_Pre_Q1);
  TypeAlternance a = alternances.NouvelArticle();
  a.Code = u"propre";
  const Cardinal propre = Creer(Base->XiAlternance, a);
  const Cardinal p1 = Professeur(), p2 = Professeur(), p3 = Professeur();
  auto cours = [&](TypeGenrePeriode APeriode, Cardinal AAlternance, const TypeDomaine& APotentiel) {
    TypeCours c = Base->XiCours->NouvelArticle();
    c.Periode = APeriode;
    c.NumeroAlternance = AAlternance;
    c.DomainePotentiel = APotentiel;
    return Creer(Base->XiCours, c);
  };
  auto lier = [&](Cardinal ACours, Cardinal AProfesseur, Cardinal AAlternance) {
    TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->NouvelArticle();
    rel.NumeroCours = ACours;
    rel.GenreRessource = G::Professeur;
    rel.NumeroRessource = AProfesseur;
    rel.NumeroAlternance = AAlternance;
    rel.DomaineRelation = Semaines(1, 52);
    Creer(Base->XiRelationCoursRessource, rel);
  };
  const Cardinal hebdo = cours(TypeGenrePeriode::SemaineAB, h, TypeDomaine::Plein());
  lier(hebdo, p1, vide);
  lier(hebdo, p2, propre);
  const Cardinal semaineA = cours(TypeGenrePeriode::SemaineA, q1, TypeDomaine::Plein());
  lier(semaineA, p1, 0);
  const Cardinal partiel = cours(TypeGenrePeriode::SemaineAB, h, Semaines(1, 20));
  lier(partiel, p1, 0);
  struct Cas {
    const char* Nom;
    Cardinal Cours;
    Cardinal Professeur;
    bool Verifier;
    Cardinal Attendue;
  };
  const Cas cas[] = {
      {"empty relation alternation: the course's", hebdo, p1, false, h},
      {"implied by a weekly period", hebdo, p1, true, 0},
      {"the relation's own", hebdo, p2, true, propre},
      {"implied by week A", semaineA, p1, true, 0},
      {"week A unchecked", semaineA, p1, false, q1},
      {"not held all year", partiel, p1, true, h},
      {"teacher outside the course", hebdo, p3, false, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(r.GetAlternanceDuCoursPourRessource(c.Cours, G::Professeur, c.Verifier, Semaines(1, 52), c.Professeur),
              c.Attendue)
        << c.Nom;
}

// Weekly hours of a course for a teacher: the lesson weighted by the share of the reference weeks
// (open weeks only) the teacher is counted in; a fortnightly course counts half its weeks.
TEST_F(RequetesCoursDeRessourceTest, VolumeHoraireDUnProfesseur) {
  TRequetesCoursDeRessource& r = *Base->RequetesCoursDeRessource;
  TRequetesDomaines& domaines = *Base->RequetesDomaines;
  const Cardinal p1 = Professeur(), p2 = Professeur();
  auto cours = [&](TypeGenrePeriode APeriode) {
    TypeCours c = Base->XiCours->NouvelArticle();
    c.Periode = APeriode;
    c.NumeroAlternance = 0;
    c.DomainePotentiel = Semaines(1, 10);
    return Creer(Base->XiCours, c);
  };
  const Cardinal hebdo = cours(TypeGenrePeriode::SemaineAB);
  Lier(hebdo, G::Professeur, p1, 0, Semaines(1, 10));
  Lier(hebdo, G::Professeur, p2, 0, Semaines(1, 5));
  const Cardinal quinzaine = cours(TypeGenrePeriode::SemaineA);
  Lier(quinzaine, G::Professeur, p1, 0, Semaines(1, 10));
  const Double o10 = domaines.NombreSemainesOuvertes(Semaines(1, 10));
  const Double o5 = domaines.NombreSemainesOuvertes(Semaines(1, 5));
  const Double o3 = domaines.NombreSemainesOuvertes(Semaines(1, 3));
  ASSERT_GT(o10, 0);
  const TypeDuree seance = TypeDuree::CreerDepuisValeur(1.0 / 24);
  struct Cas {
    const char* Nom;
    Cardinal Cours;
    Cardinal Professeur;
    TypeDomaine Comptees;
    TypeDomaine Reference;
    Double Part;  // of one lesson
  };
  const Cas cas[] = {
      {"every week", hebdo, p1, Semaines(1, 52), Semaines(1, 10), 1.0},
      {"half of his weeks", hebdo, p2, Semaines(1, 52), Semaines(1, 10), o5 / o10},
      {"counted weeks only", hebdo, p1, Semaines(1, 3), Semaines(1, 10), o3 / o10},
      {"nothing counted", hebdo, p1, TypeDomaine(), Semaines(1, 10), 0.0},
      {"no reference weeks", hebdo, p1, Semaines(1, 52), TypeDomaine(), 0.0},
      {"fortnightly", quinzaine, p1, Semaines(1, 52), Semaines(1, 10), Double((Integer(o10) + 1) / 2) / o10},
      {"no such course", 999, p1, Semaines(1, 52), Semaines(1, 10), 0.0},
  };
  for (const Cas& c : cas) {
    TypeDuree duree = seance;
    r.GetVolumeHoraire(c.Cours, G::Professeur, duree, -1, c.Comptees, c.Reference, seance, c.Professeur);
    EXPECT_NEAR(duree.Valeur(), seance.Valeur() * c.Part, 1e-12) << c.Nom;
  }
}

// Who else is in a course on the weeks a resource is in it, and the first tied resource found in a
// course when some kinds are skipped.
TEST_F(RequetesCoursDeRessourceTest, RessourcesDuCoursParGenre) {
  TRequetesCoursDeRessource& r = *Base->RequetesCoursDeRessource;
  const Cardinal p1 = Professeur(), p2 = Professeur();
  const Cardinal classe = Classe(*Base, u"4C"), autre = Classe(*Base, u"4D");
  const Cardinal partie = Partie(classe);
  const Cardinal groupe = Groupe(*Base, u"LV2");
  TypeRelationGroupeComposante rc = Base->XiRelationGroupeComposante->NouvelArticle();
  rc.NumeroGroupe = groupe;
  rc.GenreComposante = G::Classe;
  rc.NumeroComposante = autre;
  ASSERT_NE(Creer(Base->XiRelationGroupeComposante, rc), 0u);
  const Cardinal cours = CoursDe(Matiere());
  Lier(cours, G::Professeur, p1, 0, Semaines(1, 10));
  Lier(cours, G::Professeur, p2, 0, Semaines(20, 30));
  Lier(cours, G::PartieDivision, partie, 0, Semaines(1, 52));
  Lier(cours, G::Groupe, groupe, 0, Semaines(25, 26));
  struct Cas {
    const char* Nom;
    G Voulu;
    bool Composantes;
    TypeDomaine Domaine;
    bool SousRessources;
    G Genre;
    Cardinal Ressource;
    std::vector<Cardinal> Attendus[5];
  };
  const Cas cas[] = {
      {"teachers of a class through its part", G::Professeur, false, Semaines(1, 52), true, G::Classe, classe,
       {{p1, p2}, {}, {}, {}, {}}},
      {"no part without sub-resources", G::Professeur, false, Semaines(1, 52), false, G::Classe, classe, {}},
      {"only over the weeks asked", G::Professeur, false, Semaines(1, 12), true, G::Classe, classe,
       {{p1}, {}, {}, {}, {}}},
      {"groups on the teacher's weeks", G::Groupe, false, Semaines(1, 52), false, G::Professeur, p2,
       {{}, {groupe}, {}, {}, {}}},
      {"with the group's components", G::Groupe, true, Semaines(1, 52), false, G::Professeur, p2,
       {{}, {groupe}, {autre}, {}, {}}},
      {"the other teacher never meets the group", G::Groupe, true, Semaines(1, 52), false, G::Professeur, p1, {}},
  };
  for (const Cas& c : cas) {
    TypeEnsemblesParGenre ensembles;
    ensembles[4].Ajouter(99);  // dropped unless kept
    r.GetRessourcesDuCoursParGenre(c.Voulu, c.Composantes, ensembles, false, c.Domaine, false, false, false,
                                   c.SousRessources, cours, c.Genre, c.Ressource);
    for (std::size_t g = 0; g < 5; ++g)
      EXPECT_EQ(OutilsTables::NumerosDeEnsemble(ensembles[g]), c.Attendus[g]) << c.Nom << " kind " << g;
  }
  TypeEnsemblesParGenre gardes;
  gardes[0].Ajouter(p2);
  r.GetRessourcesDuCoursParGenre(G::Professeur, false, gardes, true, Semaines(1, 5), false, false, false, true,
                                 cours, G::Classe, classe);
  EXPECT_EQ(OutilsTables::NumerosDeEnsemble(gardes[0]), (std::vector<Cardinal>{p1, p2}));

  Cardinal relation = 0;
  EXPECT_TRUE(r.CoursAvecRessourceHorsGenres(relation, cours, {}, {}, false, false, false, true, Semaines(1, 52),
                                             G::Classe, classe));
  EXPECT_NE(relation, 0u);
  EXPECT_FALSE(r.CoursAvecRessourceHorsGenres(relation, cours, {}, {G::PartieDivision}, false, false, false, true,
                                              Semaines(1, 52), G::Classe, classe));
  EXPECT_EQ(relation, 0u);
  EXPECT_TRUE(r.CoursAvecRessourceHorsGenres(relation, cours, {}, {G::Classe}, false, true, false, false,
                                             Semaines(1, 52), G::Classe, autre));
}

// A father course has resources of its own when one, other than a group, is in none of its
// child courses.
TEST_F(RequetesCoursDeRessourceTest, CoursPereAvecRessourcesPropres) {
  TRequetesCours& r = *Base->RequetesCours;
  const Cardinal m = Matiere();
  const Cardinal p1 = Professeur(), p2 = Professeur();
  const Cardinal groupe = Groupe(*Base, u"G");
  auto pere = [&](std::vector<std::pair<G, Cardinal>> APropres, std::vector<std::pair<G, Cardinal>> ADesFils) {
    const Cardinal c = CoursDe(m, TypeParenteCours::CoursPere);
    const Cardinal f = CoursDe(m, TypeParenteCours::CoursFils, c);
    for (auto [g, n] : APropres) Lier(c, g, n);
    for (auto [g, n] : ADesFils) Lier(f, g, n, 0, Semaines(3, 4));
    return c;
  };
  struct Cas {
    const char* Nom;
    Cardinal Cours;
    bool Attendu;
  };
  const Cas cas[] = {
      {"all in the child", pere({{G::Professeur, p1}}, {{G::Professeur, p1}}), false},
      {"a teacher of its own", pere({{G::Professeur, p1}, {G::Professeur, p2}}, {{G::Professeur, p1}}), true},
      {"only a group of its own", pere({{G::Groupe, groupe}}, {{G::Professeur, p1}}), false},
      {"no resource", pere({}, {{G::Professeur, p1}}), false},
      {"a simple course", CoursDe(m), false},
      {"no such course", 999, false},
  };
  const Cardinal simple = cas[4].Cours;
  Lier(simple, G::Professeur, p1);
  for (const Cas& c : cas) EXPECT_EQ(r.CoursPereAvecRessourcesPropres(c.Cours), c.Attendu) << c.Nom;
}

}  // namespace RequetesCoursDeRessourceTest
}  // namespace ql
