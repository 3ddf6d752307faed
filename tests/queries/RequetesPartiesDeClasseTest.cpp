// Conflicts between class parts: one partition, one group, a course of both, a sibling child
// course, or placed courses at the same places of part 1's class.
#include <gtest/gtest.h>

#include "queries/data/Requetes_PartiesDeClasse.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Partition.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesPartiesDeClasseTest {

using namespace BaseRequetesEssai;
using V = std::vector<Cardinal>;
using G = TypeGenreRessource;

class RequetesPartiesDeClasseTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
  TBaseXiVer& B = *Base;
  TRequetesPartiesDeClasse& R = *Base->RequetesPartiesDeClasse;
  Cardinal C = Classe(B, u"4A");
  Cardinal Pi1 = Partition(u"LANGUES"), Pi2 = Partition(u"SPORTS");
  Cardinal A1 = Partie(u"ANG", Pi1), A2 = Partie(u"ALL", Pi1), B1 = Partie(u"FOOT", Pi2), B2 = Partie(u"HAND", Pi2);

  Cardinal Partition(const char16_t* ANom) {
    TypePartition p = B.XiPartition->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = C;
    return Creer(B.XiPartition, p);
  }
  Cardinal Partie(const char16_t* ANom, Cardinal APartition) {
    TypePartieDeClasse p = B.XiPartieDeClasse->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = C;
    p.NumeroPartition = APartition;
    p.NumeroDivisionGEP = 0;
    p.ValeurGeneration = 0;
    return Creer(B.XiPartieDeClasse, p);
  }
  // A course of normal teaching; placed at APlace for ADuree places when ADuree is not 0.
  Cardinal Cours(Cardinal APlace = 0, Cardinal ADuree = 0, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                 Cardinal APere = 0) {
    TypeCours c = B.XiCours->NouvelArticle();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = ADuree != 0 ? TypeEtatCours::Pose : TypeEtatCours::APoser;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    return Creer(B.XiCours, c);
  }
  void Lier(Cardinal ACours, G AGenre, Cardinal ARessource) {
    TypeRelationCoursRessource r = B.XiRelationCoursRessource->NouvelArticle();
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = TypeDomaine::Plein();
    Creer(B.XiRelationCoursRessource, r);
  }
};

TEST_F(RequetesPartiesDeClasseTest, PartitionGroupeEtCours) {
  const Cardinal g = Groupe(B, u"MIXTE");
  for (Cardinal partie : {A1, B1}) {
    TypeRelationGroupeComposante r = B.XiRelationGroupeComposante->NouvelArticle();
    r.NumeroGroupe = g;
    r.NumeroComposante = partie;
    r.GenreComposante = G::PartieDivision;
    Creer(B.XiRelationGroupeComposante, r);
  }
  const Cardinal commun = Cours();
  Lier(commun, G::PartieDivision, A2);
  Lier(commun, G::PartieDivision, B2);
  struct Cas {
    Cardinal P1, P2;
    bool Tous, Conflit, MemePartition;
    V Groupes, Cours;
  };
  for (const Cas& k : {Cas{A1, A1, true, false, false, V{}, V{}},
                       Cas{A1, A2, false, true, true, V{}, V{}},   // one partition, even without a course
                       Cas{A1, B1, false, true, false, V{g}, V{}},  // two partitions, one group
                       Cas{A1, B2, false, false, false, V{}, V{}},
                       Cas{A2, B2, false, true, false, V{}, V{commun}},
                       Cas{B2, A2, false, true, false, V{}, V{commun}},
                       Cas{B1, B2, false, true, true, V{}, V{}},
                       // Every conflict asked: the shared course joins the partition.
                       Cas{A1, A2, true, true, true, V{}, V{}}, Cas{A2, B2, true, true, false, V{}, V{commun}},
                       Cas{A1, 9999, false, false, false, V{}, V{}}}) {
    V cours{77}, groupes{77};
    bool meme = !k.MemePartition;
    EXPECT_EQ(R.PartiesEnConflit(k.P1, k.P2, cours, groupes, meme, k.Tous), k.Conflit) << k.P1 << " " << k.P2;
    EXPECT_EQ(meme, k.MemePartition) << k.P1 << " " << k.P2;
    EXPECT_EQ(groupes, k.Groupes) << k.P1 << " " << k.P2;
    EXPECT_EQ(cours, k.Cours) << k.P1 << " " << k.P2;
  }
  bool avecCours = false, meme = true;
  EXPECT_TRUE(R.PartiesEnConflitCours(A2, B2, avecCours, meme));
  EXPECT_TRUE(avecCours);
  EXPECT_FALSE(meme);
  EXPECT_TRUE(R.PartiesEnConflitCours(A1, A2, avecCours, meme));
  EXPECT_FALSE(avecCours);
}

TEST_F(RequetesPartiesDeClasseTest, CoursFreresEtPlacesOccupees) {
  // A father course whose children share out the two parts.
  const Cardinal pere = Cours(0, 0, TypeParenteCours::CoursPere);
  const Cardinal fils1 = Cours(0, 0, TypeParenteCours::CoursFils, pere);
  const Cardinal fils2 = Cours(0, 0, TypeParenteCours::CoursFils, pere);
  Lier(fils1, G::PartieDivision, A1);
  Lier(fils2, G::PartieDivision, B2);
  V cours, groupes;
  bool meme = false;
  EXPECT_TRUE(R.PartiesEnConflit(A1, B2, cours, groupes, meme, false));
  EXPECT_EQ(cours, V{fils2});
  // A placed course of part 2 meets a placed course of part 1's class at one place.
  const Cardinal b1 = Cours(10, 2), classe = Cours(11, 1), ailleurs = Cours(20, 2);
  Lier(b1, G::PartieDivision, B1);
  Lier(ailleurs, G::PartieDivision, A2);
  EXPECT_FALSE(R.PartiesEnConflit(A2, B1, cours, groupes, meme, true));
  Lier(classe, G::Classe, C);
  EXPECT_TRUE(R.PartiesEnConflit(A2, B1, cours, groupes, meme, true));
  EXPECT_EQ(cours, V{b1});
}

}  // namespace RequetesPartiesDeClasseTest
}  // namespace ql
