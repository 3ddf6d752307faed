// Class, group, subject and course names.
#include <gtest/gtest.h>

#include "queries/texts/RequetesVisuVer_Classe.h"
#include "queries/texts/RequetesVisuVer_Cours.h"
#include "queries/texts/RequetesVisuVer_Groupe.h"
#include "queries/texts/Requetes_Matiere.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesVisuClasseCoursTest {

using namespace BaseRequetesEssai;

class RequetesVisuClasseCoursTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();
};

TEST_F(RequetesVisuClasseCoursTest, NomsDeClassesJoints) {
  const Cardinal a = Classe(*Base, u"3A"), b = Classe(*Base, u"3B");
  String t = u"avant";
  Base->RequetesVisuClasse->StrNomsDeClasses({a, 999, b}, u", ", t);
  EXPECT_EQ(t, u"3A, , 3B");
  Base->RequetesVisuClasse->StrNomsDeClasses({999, b}, u", ", t);
  EXPECT_EQ(t, u"3B");
  Base->RequetesVisuClasse->StrNomDeClasse(0, t);
  EXPECT_EQ(t, u"");
  const Cardinal g = Groupe(*Base, u"LATIN");
  Base->RequetesVisuGroupe->StrNomDeGroupe(g, t);
  EXPECT_EQ(t, u"LATIN");
}

TEST_F(RequetesVisuClasseCoursTest, MatiereEtClasseDUnCours) {
  TypeMatiere m = Base->XiMatiere->NouvelArticle();
  m.Code = u"MATHS";
  m.Libelle = u"Mathématiques";
  m.CouleurMatiere = 0x123456;
  m.NumeroMetaMatiere = 0;
  const Cardinal maths = Creer(Base->XiMatiere, m);
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(Base->RequetesMatiere->CouleurMatiere(maths), 0x123456);
  EXPECT_EQ(Base->RequetesMatiere->CouleurMatiere(0), 0x00C0C0C0);
  TypeCours c = Base->XiCours->NouvelArticle();
  c.NumeroMatiere = maths;
  const Cardinal cours = Creer(Base->XiCours, c);
  ASSERT_NE(cours, 0u);
  const Cardinal g = Groupe(*Base, u"G1");
  TypeRelationCoursRessource r = Base->XiRelationCoursRessource->NouvelArticle();
  r.NumeroCours = cours;
  r.GenreRessource = TypeGenreRessource::Groupe;
  r.NumeroRessource = g;
  ASSERT_NE(Creer(Base->XiRelationCoursRessource, r), 0u);
  String t;
  Base->RequetesVisuCours->StrMatiereDuCours(cours, t);
  EXPECT_EQ(t, u"Mathématiques");
  Base->RequetesVisuCours->StrClasseDuCours(cours, t);
  EXPECT_EQ(t, u"");
  Base->RequetesVisuCours->StrClasseOuGroupeDuCours(cours, t);
  EXPECT_EQ(t, u"G1");
  Base->RequetesVisuCours->StrMatiereDuCours(0, t);
  EXPECT_EQ(t, u"");
}

}  // namespace RequetesVisuClasseCoursTest
}  // namespace ql
