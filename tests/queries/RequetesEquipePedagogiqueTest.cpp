// Teaching teams: a class's teachers through its courses, its parts, its groups' and its own
// services and its principal teachers; a part with its class; father and council courses left
// out; a pupil's team; hours counted once per course and teacher.
#include <gtest/gtest.h>

#include "foundation/containers/Type_MatiereDuree.h"
#include "queries/data/Requetes_Cours.h"
#include "queries/data/Requetes_CoursDeRessource.h"
#include "queries/data/Requetes_EquipePedagogique.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"
#include "tests/queries/ServicesNotationEssai.h"

namespace ql {
namespace RequetesEquipePedagogiqueTest {

using namespace BaseRequetesEssai;
using namespace ServicesNotationEssai;
using V = std::vector<Cardinal>;
using G = TypeGenreRessource;

TypeDomaine SemainesDe(Integer ADe, Integer AA) {
  TypeDomaine d;
  d.InclureIntervalle(ADe, AA);
  return d;
}

class RequetesEquipePedagogiqueTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesEquipePedagogique& R = *Base->RequetesEquipePedagogique;
  const bool ProfesseursCrees = (Professeurs(B, 9), true);
  Cardinal C = Classe(B, u"4A"), Autre = Classe(B, u"4B"), Gr = Groupe(B, u"LATIN");
  Cardinal P = Partie(u"ANG");
  Cardinal M = Matiere(B, u"M");

  Cardinal Partie(const char16_t* ANom) {
    TypePartieDeClasse p = B.XiPartieDeClasse->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = C;
    p.NumeroPartition = 0;
    p.NumeroDivisionGEP = 0;
    p.ValeurGeneration = 0;
    return Creer(B.XiPartieDeClasse, p);
  }
  Cardinal Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c = B.XiCours->NouvelArticle();
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.NumeroMatiere = M;
    c.Duree = 2;
    c.DomainePotentiel = TypeDomaine::Plein();
    c.DomaineCours = TypeDomaine::Plein();
    return Creer(B.XiCours, c);
  }
  void Lier(Cardinal ACours, G AGenre, Cardinal ARessource, const TypeDomaine& ASemaines = TypeDomaine::Plein()) {
    TypeRelationCoursRessource r = B.XiRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ASemaines;
    Creer(B.XiRelationCoursRessource, r);
  }
  void SetUp() override {
    TypeClasse c = *OutilsTables::ContenuSiExiste(*B.XiClasse, C);
    c.NumeroProfPrincipal = 1;
    B.XiClasse->Modifier(C, c);
    const Cardinal k1 = Cours(), k2 = Cours(), pere = Cours(TypeStatutCours::EnseignementNormal,
                                                            TypeParenteCours::CoursPere);
    const Cardinal conseil = Cours(TypeStatutCours::ConseilDeClasse), ailleurs = Cours();
    Lier(k1, G::Classe, C);
    Lier(k1, G::Professeur, 2);
    Lier(k2, G::PartieDivision, P);
    Lier(k2, G::Professeur, 3);
    Lier(pere, G::Classe, C);
    Lier(pere, G::Professeur, 4);
    Lier(conseil, G::Classe, C);
    Lier(conseil, G::Professeur, 5);
    Lier(ailleurs, G::Classe, Autre);
    Lier(ailleurs, G::Professeur, 9);
    TypeRelationGroupeComposante r = B.XiRelationGroupeComposante->NouvelArticle();
    r.NumeroGroupe = Gr;
    r.NumeroComposante = C;
    r.GenreComposante = G::Classe;
    Creer(B.XiRelationGroupeComposante, r);
    Service(B, M, 0, Gr, 6);
    Service(B, M, C, 0, 7);
  }
};

TEST_F(RequetesEquipePedagogiqueTest, EquipesDeLaClasseDeLaPartieEtDuGroupe) {
  const TypeDomaine annee = TypeDomaine::Plein();
  struct Cas {
    G Genre;
    Cardinal Ressource;
    bool Parties, Parent, Principaux;
    V Professeurs;
  };
  for (const Cas& k : {Cas{G::Classe, C, true, false, true, V{1, 2, 3, 6, 7}},
                       Cas{G::Classe, C, false, false, true, V{1, 2, 6, 7}},
                       Cas{G::Classe, C, true, false, false, V{2, 3, 6, 7}},
                       Cas{G::PartieDivision, P, false, true, true, V{1, 2, 3, 7}},
                       Cas{G::PartieDivision, P, false, false, false, V{3, 7}},
                       Cas{G::Groupe, Gr, false, false, false, V{6}}, Cas{G::Classe, 0, true, true, true, V{}}}) {
    V v{99};
    R.GetEquipePedagogique(k.Genre, k.Ressource, v, nullptr, false, k.Parties, k.Parent, k.Principaux, annee);
    EXPECT_EQ(v, k.Professeurs) << int(k.Genre) << " " << k.Ressource;
  }
  V v{42};
  R.GetProfesseursDeLaClasse(C, v);
  EXPECT_EQ(v, (V{42, 1, 2, 3, 6, 7}));  // added to the list
  R.GetProfesseursDuGroupe(Gr, v);
  EXPECT_EQ(v, V{6});
  // A pupil of the class: the class's team over the pupil's weeks (this edition keeps pupils in
  // no class part, so the part's course stays out).
  const Cardinal e = Eleve(B, u"E");
  Relation(B, G::Classe, C, e, Date(2025, 9, 1), Date(2026, 7, 3));
  Relation(B, G::PartieDivision, P, e, Date(2025, 9, 1), Date(2026, 7, 3));
  R.GetEquipePedagogiqueDeLEleve(e, B.ParametresAnnee->DomaineAnnee(), v, nullptr, 0, false, true);
  EXPECT_EQ(v, (V{1, 2, 6, 7}));
  R.GetEquipePedagogiqueDeLEleve(e, B.ParametresAnnee->DomaineAnnee(), v, nullptr, 0, false, false);
  EXPECT_EQ(v, (V{2, 6, 7}));
  R.GetEquipePedagogiqueDeLEleve(Eleve(B, u"AILLEURS"), B.ParametresAnnee->DomaineAnnee(), v, nullptr, 0, false, true);
  EXPECT_TRUE(v.empty());
}

TEST_F(RequetesEquipePedagogiqueTest, HeuresCompteesUneFoisParCoursEtProfesseur) {
  // Teacher 8 is reached through the class (weeks 1 to 20) and through its part (10 to 30).
  const Cardinal k = Cours();
  Lier(k, G::Classe, C, SemainesDe(1, 20));
  Lier(k, G::PartieDivision, P, SemainesDe(10, 30));
  Lier(k, G::Professeur, 8);
  const TypeDomaine annee = B.ParametresAnnee->DomaineAnnee();
  TListeMatiereDureeParRessource heures;
  V v;
  R.GetEquipePedagogique(G::Classe, C, v, &heures, true, true, false, false, annee);
  TypeDuree attendue;
  Base->RequetesCoursDeRessource->GetVolumeHoraire(k, G::Professeur, attendue, -1, SemainesDe(1, 30), annee,
                                                   Base->RequetesCours->GetDureeDuCoursParNumero(k), 8);
  EXPECT_GT(attendue.Valeur(), 0.0);
  EXPECT_DOUBLE_EQ(heures.DureePourLaRessourceEtLaMatiere(8, M).Valeur(), attendue.Valeur());
  // Without the flag the list is left alone.
  TListeMatiereDureeParRessource aucune;
  R.GetEquipePedagogique(G::Classe, C, v, &aucune, false, true, false, false, annee);
  EXPECT_EQ(aucune.DureePourLaRessourceEtLaMatiere(8, M).Valeur(), 0.0);
}

}  // namespace RequetesEquipePedagogiqueTest
}  // namespace ql
