// Families, sub-families and the filing of entities under them.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_Famille.h"
#include "tables/tables/TableKel_RelationFamille.h"
#include "tables/tables/TableKel_SousFamille.h"
#include "tests/tables/ReunionsEssai.h"

namespace ql {
namespace FamillesTest {

using namespace ReunionsEssai;
using F = TypeGenreFamille;
using V = std::vector<Cardinal>;

class FamillesTest : public ::testing::Test, protected TReunionsEssai {
 protected:
  FamillesTest() {
    Associations->Declarer(F::FAM_Classe, Classes.get());
    Associations->Declarer(F::FAM_Eleve, Eleves.get());
    Associations->Declarer(F::FAM_Matiere, Matieres.get());
    Associations->Declarer(F::FAM_Professeur, Professeurs.get());
    Associations->Declarer(F::FAM_Groupe, Groupes.get());
    Associations->Declarer(F::FAM_Salle, Salles.get());
    Associations->Declarer(F::FAM_Cours, Cours.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{SousFamilles.get(), Relations.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
  }
  Cardinal Famille(const String& ANom, TypeGenresFamille AGenres) {
    TypeFamille f{};
    f.Nom = ANom;
    f.GenresFamille = AGenres;
    return Familles->Creer(f);
  }
  Cardinal SousFamille(Cardinal AFamille, const String& ANom) {
    TypeSousFamille s{};
    s.NumeroFamille = AFamille;
    s.Nom = ANom;
    return SousFamilles->Creer(s);
  }
  Cardinal Ranger(Cardinal AFamille, Cardinal ASousFamille, F AGenre, Cardinal AElement) {
    TypeRelationFamille r{};
    r.NumeroFamille = AFamille;
    r.NumeroSousFamille = ASousFamille;
    r.GenreFamilleElement = AGenre;
    r.NumeroElement = AElement;
    return Relations->Creer(r);
  }

  Possede<TXiFamille> Familles = CreerPossede<TXiFamille>();
  Possede<TXiSousFamille> SousFamilles = CreerPossede<TXiSousFamille>(Familles.get());
  Possede<TXiRelationFamille> Relations =
      CreerPossede<TXiRelationFamille>(Classes.get(), Cours.get(), Eleves.get(), Familles.get(), Groupes.get(),
                                       Matieres.get(), Professeurs.get(), Salles.get(), SousFamilles.get());
};

TEST_F(FamillesTest, GenresDesFamilles) {
  const Cardinal options = Famille(u"Options", {F::FAM_Classe, F::FAM_Professeur});
  const Cardinal batiments = Famille(u"Bâtiments", {F::FAM_Salle});
  const Cardinal aucune = Famille(u"Aucune", {});
  EXPECT_THROW(Famille(u"OPTIONS", {}), EExceptionCreationImpossible);
  EXPECT_EQ(Familles->ChercherParNom(u"options"), options);
  EXPECT_EQ(Familles->ChercherParNom(u"Autre"), 0u);
  const struct {
    F Genre;
    V Familles;
  } cas[] = {{F::FAM_Classe, {options}},
             {F::FAM_Professeur, {options}},
             {F::FAM_Salle, {batiments}},
             {F::FAM_Eleve, {}},
             {F(8), {}},
             {F(255), {}}};
  for (const auto& c : cas) EXPECT_EQ(Familles->ListeParGenre(c.Genre), c.Familles) << int(c.Genre);
  EXPECT_TRUE(Familles->EstDeGenre(options, F::FAM_Professeur));
  EXPECT_FALSE(Familles->EstDeGenre(options, F::FAM_Salle) || Familles->EstDeGenre(options, F(9)));
  EXPECT_EQ(Familles->GenresFamille(aucune), TypeGenresFamille{});
  // A missing family answers [FAM_Aucun] and is of no kind.
  Familles->Supprimer(batiments);
  EXPECT_EQ(Familles->GenresFamille(batiments), TypeGenresFamille{F::FAM_Aucun});
  for (Integer g = 0; g <= 7; ++g) EXPECT_FALSE(Familles->EstDeGenre(batiments, F(g))) << g;
}

TEST_F(FamillesTest, Rangements) {
  const Cardinal options = Famille(u"Options", {F::FAM_Classe});
  const Cardinal autre = Famille(u"Autre", {F::FAM_Eleve});
  const Cardinal latin = SousFamille(options, u"Latin");
  const Cardinal grec = SousFamille(options, u"Grec");
  const Cardinal latinAutre = SousFamille(autre, u"Latin");  // the same name in another family
  EXPECT_THROW(SousFamille(options, u"LATIN"), EExceptionCreationImpossible);
  EXPECT_THROW(SousFamille(0, u"Sans"), EExceptionReferencementInvalide);
  EXPECT_EQ(SousFamilles->ListeParFamille(options), (V{grec, latin}));
  EXPECT_EQ(SousFamilles->NumeroFamilleDeSousFamille(latinAutre), autre);
  EXPECT_EQ(SousFamilles->NumeroFamilleDeSousFamille(99), 0u);

  const Cardinal classe = AjouterNomme(*Classes, u"3A");
  const Cardinal classe2 = AjouterNomme(*Classes, u"3B");
  ASSERT_EQ(AjouterNomme(*Classes, u"3C"), 3u);  // a class 3 and no pupil 3
  const Cardinal eleve = AjouterNomme(*Eleves, u"Eleve");
  const Cardinal r1 = Ranger(options, latin, F::FAM_Classe, classe);
  EXPECT_THROW(Ranger(options, latin, F::FAM_Classe, classe), EExceptionCreationImpossible);
  const Cardinal r2 = Ranger(options, grec, F::FAM_Classe, classe);
  const Cardinal r3 = Ranger(options, latin, F::FAM_Classe, classe2);
  const Cardinal r4 = Ranger(autre, latinAutre, F::FAM_Eleve, eleve);
  // A pupil number that is no pupil is refused even when a class has that number.
  EXPECT_THROW(Ranger(autre, latinAutre, F::FAM_Eleve, 3), EExceptionReferencementInvalide);
  const Cardinal sansGenre = Ranger(autre, latinAutre, F::FAM_Aucun, 77);  // no table: any number
  EXPECT_NE(sansGenre, 0u);
  // The family of a filing is not checked against its sub-family's.
  EXPECT_NE(Ranger(autre, grec, F::FAM_Classe, classe2), 0u);

  EXPECT_EQ(Relations->ChercherParSousFamilleElementGenreFamilleElement(grec, classe, F::FAM_Classe), r2);
  EXPECT_EQ(Relations->ChercherParSousFamilleElementGenreFamilleElement(grec, classe, F::FAM_Eleve), 0u);
  EXPECT_EQ(Relations->ListeParSousFamille(latin), (V{r1, r3}));
  EXPECT_EQ(Relations->ListeParElementGenreFamilleElement(classe, F::FAM_Classe), (V{r1, r2}));
  EXPECT_EQ(Relations->ListeParFamille(autre).size(), 3u);
  EXPECT_EQ(Relations->ArticlesParElementGenreFamilleElement(options, classe2, F::FAM_Classe), V{r3});
  EXPECT_EQ(Relations->ArticlesParElementGenreFamilleElement(autre, eleve, F::FAM_Eleve), V{r4});
  EXPECT_EQ(Relations->ListeElementsDeSousFamille(latin, F::FAM_Classe), (V{classe, classe2}));
  EXPECT_EQ(Relations->ListeElementsDeSousFamille(latin, F::FAM_Eleve), V{});
  EXPECT_THROW(Classes->Supprimer(classe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(SousFamilles->Supprimer(grec), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Familles->Supprimer(options), EExceptionReferencementArticleSurSuppression);
}

}  // namespace FamillesTest
}  // namespace ql
