// Pupils' acquisition levels on competence sub-items: defaults, uniqueness, references, finders,
// readers and the list of one pillar's sub-items that reached a level.
#include "tables/tables/TableKel_RelationEleveSousItem.h"

#include <gtest/gtest.h>

#include "tests/tables/CompetencesEssai.h"

namespace ql {
namespace RelationEleveSousItemTest {

using GI = TypeGenreIndividu;
using V = std::vector<Cardinal>;

class RelationEleveSousItemTest : public ::testing::Test, public TCompetencesEssai {
 protected:
  RelationEleveSousItemTest() {
    Relations->SetAssocGenres(&Assoc);
    Relations->DeclarerReferences();
    Eleve = AjouterEleve(u"Un");
    Autre = AjouterEleve(u"Deux");
    Palier = AjouterPalier(u"P3", 3);
    Pilier = AjouterPilier(u"MATH", 1);
    AutrePilier = AjouterPilier(u"CIVIQ", 2);
    const Cardinal element = AjouterElement(Pilier, Palier, 1);
    const Cardinal competence1 = AjouterCompetence(element, 1);
    const Cardinal competence2 = AjouterCompetence(element, 2);
    // Sub-items by competence, then rank.
    S2 = AjouterSousItem(competence2, 1);
    S1b = AjouterSousItem(competence1, 2);
    S1a = AjouterSousItem(competence1, 1);
    Hors = AjouterSousItem(AjouterCompetence(AjouterElement(AutrePilier, Palier, 1), 1), 1);
    Acquis = AjouterNiveauDAcquisition(u"Acquis", 1);
    NonAcquis = AjouterNiveauDAcquisition(u"Non acquis", 2);
    Validation = AjouterRelationElevePilier(Eleve, Pilier, Palier);
    ValidationAutre = AjouterRelationElevePilier(Autre, Pilier, Palier);
  }
  Cardinal AjouterSousItem(Cardinal ACompetence, Integer AOrdre) {
    TypeSousItem s = SousItems->NouvelArticle();
    s.NumeroCompetence = ACompetence;
    s.Ordre = AOrdre;
    s.Libelle = u"Item " + IntToStr(++NombreSousItems);
    s.IdSousItem = s.Libelle;
    return SousItems->Creer(s);
  }
  Cardinal Evaluer(Cardinal AEleve, Cardinal ASousItem, Cardinal AValidation, Cardinal ANiveau,
                   GI AGenre = GI::tGI_Administratif, Cardinal AIndividu = 0) {
    TypeRelationEleveSousItem r = Relations->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.NumeroSousItem = ASousItem;
    r.NumeroRelationElevePilier = AValidation;
    r.NumeroNiveauDAcquisition = ANiveau;
    r.Date = TDateTime(46000.0 + NombreSousItems);
    r.GenreIndividu = AGenre;
    r.NumeroIndividu = AIndividu;
    return Relations->Creer(r);
  }

  Possede<TXiRelationEleveSousItem> Relations = CreerPossede<TXiRelationEleveSousItem>(
      Eleves.get(), NiveauxDAcquisition.get(), Personnels.get(), Professeurs.get(), ProfesseursHistoriques.get(),
      RelationsElevePilier.get(), SousItems.get());
  Integer NombreSousItems = 0;
  Cardinal Eleve = 0, Autre = 0, Palier = 0, Pilier = 0, AutrePilier = 0, S1a = 0, S1b = 0, S2 = 0, Hors = 0;
  Cardinal Acquis = 0, NonAcquis = 0, Validation = 0, ValidationAutre = 0;
};

TEST_F(RelationEleveSousItemTest, ReferencesEtUnicite) {
  const TypeRelationEleveSousItem nouvelle = Relations->NouvelArticle();
  EXPECT_EQ(nouvelle.GenreIndividu, GI::tGI_Administratif);
  EXPECT_EQ(nouvelle.NumeroIndividu, 0u);
  const Cardinal p1 = AjouterProfesseur(u"Un");
  const Cardinal r = Evaluer(Eleve, S1a, Validation, Acquis, GI::tGI_Professeur, p1);
  EXPECT_THROW(Evaluer(Eleve, S1a, Validation, NonAcquis), EExceptionCreationImpossible);
  EXPECT_NE(Evaluer(Eleve, S1b, Validation, 0), 0u);  // no level yet
  EXPECT_THROW(Evaluer(Eleve, S2, Validation, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(Evaluer(0, S2, Validation, Acquis), EExceptionReferencementInvalide);
  EXPECT_THROW(Evaluer(Eleve, 0, Validation, Acquis), EExceptionReferencementInvalide);
  EXPECT_THROW(Evaluer(Eleve, S2, 0, Acquis), EExceptionReferencementInvalide);
  EXPECT_THROW(Evaluer(Eleve, S2, Validation, Acquis, GI::tGI_Professeur, 99), EExceptionReferencementInvalide);
  // A kind without table accepts any number.
  EXPECT_NE(Evaluer(Eleve, S2, Validation, Acquis, GI::tGI_Inspecteur, 99), 0u);
  EXPECT_THROW(Professeurs->Supprimer(p1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(SousItems->Supprimer(S1a), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(NiveauxDAcquisition->Supprimer(Acquis), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(RelationsElevePilier->Supprimer(Validation), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Relations->ListeParGenreIndividuIndividu(p1, GI::tGI_Professeur), V{r});
}

TEST_F(RelationEleveSousItemTest, RecherchesEtLecteurs) {
  const Cardinal a = Evaluer(Eleve, S2, Validation, Acquis);
  const Cardinal b = Evaluer(Autre, S1a, ValidationAutre, Acquis);
  const Cardinal c = Evaluer(Eleve, S1a, Validation, NonAcquis, GI::tGI_Personnel, 0);
  const Cardinal d = Evaluer(Eleve, S1b, Validation, Acquis);
  EXPECT_EQ(Relations->ChercherParEleveSousItemRelationElevePilier(Eleve, S1a, Validation), c);
  EXPECT_EQ(Relations->ChercherParEleveSousItemRelationElevePilier(Eleve, S1a, ValidationAutre), 0u);
  EXPECT_EQ(Relations->ListeParEleve(Eleve), (V{a, d, c}));  // by sub-item number: S2, S1b, S1a
  EXPECT_EQ(Relations->ListeParRelationElevePilier(Validation), (V{a, d, c}));
  EXPECT_EQ(Relations->ListeParNiveauDAcquisition(Acquis), (V{a, b, d}));
  EXPECT_EQ(Relations->ListeParSousItem(S1a), (V{b, c}));
  EXPECT_EQ(Relations->ListeParGenreIndividuIndividu(0, GI::tGI_Personnel), V{c});
  EXPECT_EQ(Relations->NiveauDAcquisition(c), NonAcquis);
  EXPECT_EQ(Relations->SousItem(b), S1a);
  EXPECT_GT(Relations->DateEvaluation(a).Valeur, 0.0);
  GI genre = GI::tGI_Professeur;
  Cardinal individu = 5;
  Relations->Individu(c, genre, individu);
  EXPECT_EQ(genre, GI::tGI_Personnel);
  Relations->Individu(99, genre, individu);
  EXPECT_EQ(genre, GI::tGI_Administratif);
  EXPECT_EQ(individu, 0u);
  EXPECT_EQ(Relations->NiveauDAcquisition(99), 0u);
  EXPECT_EQ(Relations->DateEvaluation(99), TDateTime());
}

TEST_F(RelationEleveSousItemTest, SousItemsDUnPilierParNiveau) {
  const Cardinal r2 = Evaluer(Eleve, S2, Validation, Acquis);
  const Cardinal r1a = Evaluer(Eleve, S1a, Validation, Acquis);
  const Cardinal r1b = Evaluer(Eleve, S1b, Validation, 0);
  Evaluer(Autre, S1b, ValidationAutre, Acquis);
  // Sub-items in their competences' order, whatever the relations' order.
  EXPECT_EQ(Relations->ListeParPilierNiveauDAcquisition(Eleve, Pilier, Palier, 0, Acquis), (V{r1a, r2}));
  EXPECT_EQ(Relations->NombreParPilierNiveauDAcquisition(Eleve, Pilier, Palier, 0, Acquis), 2);
  // Level 0: the relations without a level; sub-items without a relation never come.
  EXPECT_EQ(Relations->ListeParPilierNiveauDAcquisition(Eleve, Pilier, Palier, 0, 0), V{r1b});
  EXPECT_EQ(Relations->ListeParPilierNiveauDAcquisition(Eleve, Pilier, Palier, 0, NonAcquis), V{});
  // Without the pupil's validation for that pillar, level and service: nothing.
  EXPECT_EQ(Relations->ListeParPilierNiveauDAcquisition(Eleve, Pilier, Palier, 7, Acquis), V{});
  EXPECT_EQ(Relations->ListeParPilierNiveauDAcquisition(Eleve, AutrePilier, Palier, 0, Acquis), V{});
  EXPECT_EQ(Relations->NombreParPilierNiveauDAcquisition(Autre, AutrePilier, Palier, 0, Acquis), 0);
}

}  // namespace RelationEleveSousItemTest
}  // namespace ql
