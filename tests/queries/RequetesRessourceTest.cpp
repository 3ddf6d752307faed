// Resources tied to a resource: a class's groups and parts, a part's class and tied parts, the
// calendar of a group through its first component.
#include <gtest/gtest.h>

#include "queries/data/Requetes_Ressource.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"
#include "tables/tables/TableKel_RelationPartiesDeClasse.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql {
namespace RequetesRessourceTest {

using namespace BaseRequetesEssai;
using G = TypeGenreRessource;

class RequetesRessourceTest : public ::testing::Test {
 protected:
  Possede<TBaseXiVer> Base = CreerBase();

  Cardinal Partie(Cardinal AClasse, const char16_t* ANom) {
    TypePartieDeClasse p = Base->XiPartieDeClasse->NouvelArticle();
    p.Nom = ANom;
    p.NumeroClasse = AClasse;
    p.NumeroPartition = 0;
    return Creer(Base->XiPartieDeClasse, p);
  }
  static std::vector<TypeGenreRessourceEtNumero> EnVecteur(const TypeListeGenreRessourceEtNumero& AListe) {
    std::vector<TypeGenreRessourceEtNumero> v;
    for (const TypeGenreRessourceEtNumero& p : AListe) v.push_back(p);
    return v;
  }
};

TEST_F(RequetesRessourceTest, RessourcesLiees) {
  TRequetesRessource& r = *Base->RequetesRessource;
  const Cardinal c = Classe(*Base, u"4A");
  const Cardinal p1 = Partie(c, u"4A1"), p2 = Partie(c, u"4A2");
  ASSERT_NE(p1, 0u);
  const Cardinal g = Groupe(*Base, u"LV2");
  TypeRelationGroupeComposante rc = Base->XiRelationGroupeComposante->NouvelArticle();
  rc.NumeroGroupe = g;
  rc.GenreComposante = G::Classe;
  rc.NumeroComposante = c;
  ASSERT_NE(Creer(Base->XiRelationGroupeComposante, rc), 0u);
  TypeRelationPartiesDeClasse rp = Base->XiRelationPartiesDeClasse->NouvelArticle();
  rp.NumeroPartie1 = p1;
  rp.NumeroPartie2 = p2;
  ASSERT_NE(Creer(Base->XiRelationPartiesDeClasse, rp), 0u);

  TypeListeGenreRessourceEtNumero l;
  r.GetRessourcesLiees(G::Classe, c, l, false, true, false, true);
  EXPECT_EQ(EnVecteur(l), (std::vector<TypeGenreRessourceEtNumero>{{G::Groupe, g}, {G::Classe, c},
                                                                     {G::PartieDivision, p1}, {G::PartieDivision, p2}}));
  r.GetRessourcesLiees(G::Classe, c, l, false, false, false, false);
  EXPECT_EQ(EnVecteur(l), (std::vector<TypeGenreRessourceEtNumero>{{G::Classe, c}}));
  r.GetRessourcesLiees(G::PartieDivision, p1, l, false, false, true, true);
  EXPECT_EQ(EnVecteur(l), (std::vector<TypeGenreRessourceEtNumero>{{G::Classe, c}, {G::PartieDivision, p1},
                                                                     {G::PartieDivision, p2}}));
  r.GetRessourcesLiees(G::Groupe, g, l, false, false, false, true);
  EXPECT_EQ(EnVecteur(l), (std::vector<TypeGenreRessourceEtNumero>{{G::Groupe, g}, {G::Classe, c}}));
  EXPECT_TRUE(r.EstSousRessource(G::PartieDivision, p2, p1));
  EXPECT_FALSE(r.EstSousRessource(G::Classe, c, p1));
  // Calendars: the class's, its part's, the group's first component's.
  TypeClasse classe;
  Base->XiClasse->Lire(c, classe);
  EXPECT_EQ(r.GetCalendrierDeRessource(G::PartieDivision, p1), classe.NumeroCalendrier);
  EXPECT_EQ(r.GetCalendrierDeRessource(G::Groupe, g), classe.NumeroCalendrier);
  EXPECT_EQ(r.GetCalendrierDeRessource(G::Classe, 999), 0u);
  EXPECT_EQ(r.GetCalendrierDeRessource(G::Professeur, 1), 0u);
}

}  // namespace RequetesRessourceTest
}  // namespace ql
