// The resources of the courses and the course operations of the timetable.
#include "tables/tables/TableKel_RelationCoursRessource.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_LibelleCours.h"
#include "tables/tables/TableKel_Modalite.h"
#include "tables/tables/TableKel_ModaliteGEP.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SalleGEP.h"
#include "tables/tables/TableKel_Site.h"
#include "tests/tables/TablesEcoleEssai.h"

namespace ql {
namespace TableKel_RelationCoursRessourceTest {

using G = TypeGenreRessource;
using S = TypeStatutCours;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer s : ASemaines) d.Inclure(s);
  return d;
}

class RessourcesDesCoursTest : public ::testing::Test, protected TablesEcoleEssai::TTablesEcoleEssai {
 protected:
  RessourcesDesCoursTest() {
    Associations->Declarer(G::Professeur, Professeurs.get());
    Associations->Declarer(G::Classe, Classes.get());
    Associations->Declarer(G::Salle, Salles.get());
    Relations->SetAssocGenres(Associations.get());
    Relations->DeclarerReferences();
    TypeAlternance vide{};
    vide.Ident = 1;
    vide.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
    Alternances->FixerAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide, Vide = Alternances->AjouterArticle(vide));
    TypeMatiere m{};
    m.Ident = 1;
    Matieres->SetNumeroMatiereVide(MatiereVide = Matieres->AjouterArticle(m));
    m.Ident = 2;
    m.Libelle = u"Maths";
    Maths = Matieres->AjouterArticle(m);
    m.Ident = 3;
    m.Libelle = u"Physique";
    Physique = Matieres->AjouterArticle(m);
    for (Cardinal i = 1; i <= 3; ++i) {
      TypeProfesseur p{};
      p.Ident = i;
      p.Nom = u"P" + IntToStr(i);
      Profs.push_back(Professeurs->AjouterArticle(p));
      TypeClasse c{};
      c.Ident = i;
      c.Nom = u"C" + IntToStr(i);
      c.Visible = i != 1;
      ClassesCreees.push_back(Classes->AjouterArticle(c));
      TypeSalle s{};
      s.Ident = i;
      s.Nom = i == 1 ? u"" : u"S" + IntToStr(i);
      SallesCreees.push_back(Salles->AjouterArticle(s));
    }
  }
  Cardinal Cours_(Cardinal APlace, Cardinal ADuree, S AStatut = S::EnseignementNormal,
                  TypeParenteCours AParente = TypeParenteCours::CoursSimple, Cardinal APere = 0) {
    TypeCours c{};
    c.Ident = ++NombreCours;
    c.Place = APlace;
    c.Duree = ADuree;
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.NumeroMatiere = Maths;
    c.DomaineCours = TypeDomaine::Plein();
    c.Etat = TypeEtatCours::Pose;
    return Cours->AjouterArticle(c);
  }
  Cardinal Relation(Cardinal ACours, G AGenre, Cardinal ARessource, TypeDomaine ADomaine = TypeDomaine::Plein(),
                    Cardinal AMatiere = 0) {
    TypeRelationCoursRessource r = Relations->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    if (AMatiere) r.NumeroMatiere = AMatiere;
    return Relations->Creer(r);
  }

  Integer NombreCours = 0;
  Possede<TAssocParGenreValeurEtTable> Associations = CreerPossede<TAssocParGenreValeurEtTable>();
  Possede<TXiAlternance> Alternances = CreerPossede<TXiAlternance>();
  Possede<TXiLibelleCours> LibellesCours = CreerPossede<TXiLibelleCours>();
  Possede<TXiModaliteGEP> ModalitesGEP = CreerPossede<TXiModaliteGEP>();
  Possede<TXiModalite> Modalites = CreerPossede<TXiModalite>(ModalitesGEP.get());
  Possede<TXiPonderation> Ponderations = CreerPossede<TXiPonderation>();
  Possede<TXiSite> Sites = CreerPossede<TXiSite>();
  Possede<TXiSalleGEP> SallesGEP = CreerPossede<TXiSalleGEP>();
  Possede<TXiSalle> Salles = CreerPossede<TXiSalle>(SallesGEP.get(), Sites.get());
  Possede<TXiCours> Cours = CreerPossede<TXiCours>(Alternances.get(), Calendriers.get(), LibellesCours.get(),
                                                   Matieres.get(), Modalites.get(), Ponderations.get(), Sites.get());
  Possede<TXiRelationCoursRessource> Relations = CreerPossede<TXiRelationCoursRessource>(
      Alternances.get(), Classes.get(), Cours.get(), nullptr, Matieres.get(), nullptr, Ponderations.get(),
      Professeurs.get(), Salles.get());
  Cardinal Vide = 0, MatiereVide = 0, Maths = 0, Physique = 0;
  std::vector<Cardinal> Profs, ClassesCreees, SallesCreees;
};

TEST_F(RessourcesDesCoursTest, NouvelleRelationEtReferences) {
  const TypeRelationCoursRessource r = Relations->NouvelArticle();
  EXPECT_EQ(r.DomaineRelation, TypeDomaine::Plein());
  EXPECT_TRUE(bool(r.RessourceObligatoire));
  EXPECT_EQ(r.GenreRessource, G::Professeur);
  EXPECT_EQ(r.NumeroAlternance, Vide);
  EXPECT_EQ(r.NumeroMatiere, MatiereVide);
  const Cardinal c = Cours_(1, 2);
  EXPECT_NE(Relation(c, G::Professeur, Profs[0]), 0u);
  EXPECT_THROW(Relation(c, G::Professeur, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(0, G::Professeur, Profs[0]), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(c, G::Classe, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Cours->Supprimer(c), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Professeurs->Supprimer(Profs[0]), EExceptionReferencementArticleSurSuppression);
}

TEST_F(RessourcesDesCoursTest, RessourcesDUnCours) {
  const Cardinal c = Cours_(1, 2), autre = Cours_(5, 1);
  const Cardinal p0 = Relation(c, G::Professeur, Profs[0], Semaines({1, 2}));
  const Cardinal p0bis = Relation(c, G::Professeur, Profs[0], Semaines({3}));
  const Cardinal c3 = Relation(c, G::Classe, ClassesCreees[2]);
  const Cardinal c1 = Relation(c, G::Classe, ClassesCreees[0], Semaines({1}));
  const Cardinal s = Relation(c, G::Salle, SallesCreees[1]);
  const Cardinal vide53 = Relation(c, G::Salle, SallesCreees[2], TypeDomaine::DepuisBits(7ull << 53));
  Relation(autre, G::Professeur, Profs[1]);
  EXPECT_EQ(Relations->ListeParCours(c), (std::vector<Cardinal>{p0, p0bis, c1, c3, s, vide53}));
  EXPECT_EQ(Relations->ListeParCoursDansDomaine(c, Semaines({3})), (std::vector<Cardinal>{p0bis, c3, s}));
  EXPECT_EQ(Relations->ListeParCoursGenreRessourceRessource(c, G::Professeur, Profs[0]),
            (std::vector<Cardinal>{p0, p0bis}));
  EXPECT_EQ(Relations->EnsembleProfesseursDuCours(c).Count(), 1);
  EXPECT_EQ(Relations->PremiereClasseDuCours(c), ClassesCreees[0]);
  EXPECT_EQ(Relations->PremiereClasseDuCours(autre), 0u);
  EXPECT_EQ(Relations->NomSalleDuCours(c), u"S2");
  EXPECT_TRUE(Relations->EstProfesseurDuCours(Profs[0], c));
  EXPECT_FALSE(Relations->EstProfesseurDuCours(Profs[1], c));
  EXPECT_EQ(Relations->NomGroupeDuProfesseurDuCours(c, Semaines({1, 3})), u"");  // two teacher relations
  EXPECT_EQ(Relations->DomaineDeRessourceDansCours(G::Professeur, Profs[0], c, Semaines({2, 3, 4})), Semaines({2, 3}));

  TypeListesParGenre listes;
  Relations->RessourcesDuCoursParGenre(c, TypeDomaine::Plein(), listes);
  EXPECT_EQ(listes[size_t(G::Professeur)], (std::vector<Cardinal>{Profs[0], Profs[0]}));
  EXPECT_EQ(listes[size_t(G::Salle)], std::vector<Cardinal>{SallesCreees[1]});  // weeks 53 to 55 meet nothing

  // The include-empty flag takes the relation whose weeks are all beyond 52.
  TypeListeGenreRessourceEtNumero paires;
  Relations->GenresEtNumerosRessourcesDuCours(c, false, false, false, Semaines({3}), paires);
  EXPECT_EQ(paires.Count(), 3);
  Relations->GenresEtNumerosRessourcesDuCours(c, false, true, false, Semaines({3}), paires);
  EXPECT_EQ(paires.Count(), 4);
  Relations->GenresEtNumerosRessourcesDuCours(c, true, false, false, Semaines({}), paires);
  EXPECT_EQ(paires.Count(), 5);  // the teacher once
  Relations->GenresEtNumerosRessourcesDuCours(c, true, false, true, Semaines({}), paires);
  EXPECT_EQ(paires.Count(), 6);

  TypeEnsemblesParGenre ensembles, retirer;
  Relations->EnsemblesRessourcesDuCours(c, Semaines({}), true, false, ensembles);
  retirer[size_t(G::Classe)].Ajouter(ClassesCreees[0]);
  RetirerEnsemblesParGenre(ensembles, retirer);
  EXPECT_EQ(ensembles[size_t(G::Classe)].Count(), 1);
  EXPECT_TRUE(ensembles[size_t(G::Classe)].Contient(ClassesCreees[2]));
  ViderEnsemblesParGenre(ensembles);
  EXPECT_EQ(ensembles[size_t(G::Professeur)].Count(), 0);

  // Classes 1 is hidden, class 3 visible.
  EXPECT_TRUE(Relations->CoursAvecRessourceVisible(c, G::Classe));
  EXPECT_FALSE(Relations->CoursAvecRessourceVisible(autre, G::Classe));
  EXPECT_TRUE(Relations->CoursAvecRessourceVisible(autre, G::Salle));
}

TEST_F(RessourcesDesCoursTest, CoursDUneRessource) {
  const Cardinal normal = Cours_(1, 2), annule = Cours_(3, 1, S::EnseignementAnnule);
  const Cardinal pere = Cours_(5, 2, S::EnseignementNormal, TypeParenteCours::CoursPere);
  const Cardinal fils = Cours_(1, 1, S::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  const Cardinal rNormal = Relation(normal, G::Professeur, Profs[0], Semaines({1}), Physique);
  const Cardinal rAnnule = Relation(annule, G::Professeur, Profs[0], Semaines({2}));
  const Cardinal rPere = Relation(pere, G::Professeur, Profs[0]);
  const Cardinal rFils = Relation(fils, G::Professeur, Profs[0]);
  const TypeEnsembleStatutsCours normaux{S::EnseignementNormal};
  const TypeEnsembleStatutsCours tous{S::EnseignementNormal, S::EnseignementAnnule};
  EXPECT_EQ(Relations->ListeCoursDeRessource(G::Professeur, Profs[0], tous, Semaines({1}), {}, false).Count(), 3);
  EXPECT_EQ(Relations->ListeCoursDeRessource(G::Professeur, Profs[0], tous, Semaines({}), {TypeParenteCours::CoursFils},
                                             true).Count(), 3);
  EXPECT_EQ(Relations->ListeCoursDeRessource(G::Professeur, Profs[0], normaux, Semaines({2}), {}, false).Count(), 2);
  EXPECT_EQ(Relations->SelectionParGenreRessourceRessource(G::Professeur, Profs[0], tous, Semaines({2}), false),
            (std::vector<Cardinal>{rAnnule, rPere, rFils}));
  EXPECT_EQ(Relations->CoursDuProfesseur(Profs[0]).Count(), 4);
  // A teacher's own subject, else the course's.
  const TypeEnsembleCardinal matieres = Relations->MatieresDuProfesseur(Profs[0], tous, Semaines({}), true);
  EXPECT_TRUE(matieres.Contient(Physique) && matieres.Contient(Maths));
  EXPECT_EQ(Relations->MatiereDeLaRelation(rAnnule), Maths);
  EXPECT_EQ(Relations->MatiereDeLaRelation(rNormal), Physique);
  EXPECT_THROW(Relations->MatiereDeLaRelation(99), EExceptionArticleInexistant);
  EXPECT_EQ(Relations->CoursDeLaRelation(99), 0u);

  // Slots: the parent is skipped, the child starts from its parent's place.
  const TypePlaceEtDuree creneau = PlaceEtDuree(6, 1, TypeGenrePeriode::SemaineAB, TypeDomaine::Plein());
  const TypeEnsembleCardinal surCreneau = Relations->CoursDeRessourceSurCreneau(G::Professeur, Profs[0], normaux, creneau);
  EXPECT_EQ(surCreneau.Count(), 1);
  EXPECT_TRUE(surCreneau.Contient(fils));
}

TEST_F(RessourcesDesCoursTest, RelationCorrespondanteEtCoursIdentiques) {
  const Cardinal c1 = Cours_(1, 2), c2 = Cours_(1, 2), c3 = Cours_(4, 2);
  const Cardinal a1 = Relation(c1, G::Classe, ClassesCreees[1]);
  const Cardinal a2 = Relation(c1, G::Classe, ClassesCreees[1]);
  const Cardinal b1 = Relation(c2, G::Classe, ClassesCreees[1]);
  const Cardinal b2 = Relation(c2, G::Classe, ClassesCreees[1]);
  Relation(c3, G::Classe, ClassesCreees[1]);
  EXPECT_EQ(Relations->RelationCorrespondanteDansCours(a2, c2), b2);
  EXPECT_EQ(Relations->RelationCorrespondanteDansCours(a1, c2), b1);
  EXPECT_EQ(Relations->RelationCorrespondanteDansCours(a2, c3), 0u);
  TypeCours modele;
  Cours->LireVerifie(c1, modele);
  EXPECT_EQ(Relations->CoursIdentiquesDeClasseOuGroupe(modele, ClassesCreees[1], 0), (std::vector<Cardinal>{c1, c2}));
  EXPECT_TRUE(Relations->CoursIdentiquesDeClasseOuGroupe(modele, 0, 0).empty());
  modele.StatutCours = S::EnseignementAnnule;
  EXPECT_TRUE(Relations->CoursIdentiquesDeClasseOuGroupe(modele, ClassesCreees[1], 0).empty());
  EXPECT_EQ(Relations->CoursIdentiquesDeClasseOuGroupeTousStatuts(modele, ClassesCreees[1], 0).size(), 2u);
}

TEST_F(RessourcesDesCoursTest, OperationsDesCours) {
  using namespace OperationsCours;
  const Cardinal pere = Cours_(10, 4, S::EnseignementNormal, TypeParenteCours::CoursPere);
  const Cardinal f1 = Cours_(10, 2, S::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  const Cardinal f2 = Cours_(11, 2, S::EnseignementNormal, TypeParenteCours::CoursFils, pere);
  Cours_(13, 1, S::EnseignementNormal, TypeParenteCours::CoursFils, pere);  // after f1 and f2
  const Cardinal orphelin = Cours_(1, 1, S::EnseignementNormal, TypeParenteCours::CoursFils, 99);
  EXPECT_TRUE(EstCoursPere(*Cours, pere) && EstCoursFils(*Cours, f1));
  EXPECT_FALSE(EstCoursPere(*Cours, 99) || EstCoursFils(*Cours, pere));
  EXPECT_EQ(EtatDuCours(*Cours, f1), TypeEtatCours::Pose);
  EXPECT_EQ(EtatDuCours(*Cours, orphelin), TypeEtatCours::EnEchec);
  EXPECT_EQ(EtatDuCours(*Cours, 99), TypeEtatCours::EnEchec);
  EXPECT_EQ(NombreCoursNonFils(*Cours, S::EnseignementNormal), 1);
  EXPECT_EQ(CoursFreresSuperposes(*Cours, f1), std::vector<Cardinal>{f2});
  EXPECT_TRUE(CoursFreresSuperposes(*Cours, pere).empty());

  TypeCours a, n;
  Cours->LireVerifie(f1, a);
  n = a;
  EXPECT_TRUE(ChampsModifies(n, a).Empty());
  n.Place = 3;
  n.NumeroSite = 1;
  n.VerrouJaune = true;
  n.ValeurTri1 = 9;  // not compared
  const OperationsCours::TypeChampsCoursModifies champs = ChampsModifies(n, a);
  EXPECT_EQ(champs.Count(), 3);
  EXPECT_TRUE(champs.Contains(5) && champs.Contains(22) && champs.Contains(33));
}

}  // namespace TableKel_RelationCoursRessourceTest
}  // namespace ql
