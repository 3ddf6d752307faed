// The courses of a resource over a set of weeks and its busiest week.
#include <gtest/gtest.h>

#include "queries/data/Requetes_CoursDeRessource.h"
#include "tables/tables/TableKel_Cours.h"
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

}  // namespace RequetesCoursDeRessourceTest
}  // namespace ql
