#include "tables/tables/TableKel_PilierDeCompetence.h"

#include <gtest/gtest.h>

namespace ql {
namespace TableKel_PilierDeCompetenceTest {

using O = TypeOrigineCreationPilier;

class PilierTest : public ::testing::Test {
 protected:
  Cardinal Ajouter(const String& ACode, Integer AOrdre, O AOrigine) {
    TypePilierDeCompetence p = Table->NouvelArticle();
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.OrigineCreation = AOrigine;
    return Table->Creer(p);
  }
  Possede<TXiPilierDeCompetence> Table = CreerPossede<TXiPilierDeCompetence>();
};

TEST_F(PilierTest, RechercheParCode) {
  const Cardinal lve = Ajouter(u"LVE-A2", 2, O::OCPIL_LVE_A2);
  const Cardinal perso = Ajouter(u"Écologie", 20, O::OCPIL_Utilisateur);
  EXPECT_EQ(Table->ChercherParCode(u"lve-a2", true), lve);
  EXPECT_EQ(Table->ChercherParCode(u"lve-a2", false), lve);  // the index ignores case
  EXPECT_EQ(Table->ChercherParCode(u"ecologie", false), 0u);
  EXPECT_EQ(Table->ChercherParCode(u"ecologie", true), perso);
  EXPECT_EQ(Table->ChercherParCode(u"  LVE-A2 ", true), 0u);  // the ASCII key starts before: the first record differs
  EXPECT_EQ(Table->ChercherParCode(u"", true), 0u);           // the first record of the index is not empty
  EXPECT_EQ(Table->ChercherParOrdre(20), perso);
  EXPECT_EQ(Table->ChercherParOrdre(3), 0u);
  EXPECT_THROW(Ajouter(u"Autre", 2, O::OCPIL_Utilisateur), EExceptionCreationImpossible);  // rank taken

  // Looked up at each call: a code changed is seen under its new code at once.
  EXPECT_FALSE(Table->EstPilierLVEA2(0));
  TypePilierDeCompetence p;
  Table->Lire(lve, p);
  p.Code = u"LV";
  Table->Modifier(lve, p);
  EXPECT_EQ(Table->NumeroPilierLVEA2(), 0u);
  EXPECT_TRUE(Table->EstPilierLVEA2(0));
}

TEST_F(PilierTest, GenresImagesLettresEtTaux) {
  const struct {
    StringView Code;
    O Origine;
    StringView Image;
    StringView Lettre;
  } piliers[] = {
      {u"LANGFRANC", O::OCPIL_LANGFRANC, u"Competence_1", u"F"}, {u"LVE-A2", O::OCPIL_LVE_A2, u"Competence_2", u"V"},
      {u"MATH", O::OCPIL_MATH, u"Competence_3", u"M"},           {u"INFCOM", O::OCPIL_INFCOM, u"Competence_4", u"C"},
      {u"HUMAN", O::OCPIL_HUMAN, u"Competence_5", u"H"},         {u"CIVIQ", O::OCPIL_CIVIQ, u"Competence_6", u"S"},
      {u"AUTOINI", O::OCPIL_AUTOINI, u"Competence_7", u"A"},     {u"CSCT", O::OCPIL_CSCT, u"Competence_3", u"T"},
      {u"Perso", O::OCPIL_Utilisateur, u"Competence", u""},      {u"B2I Lycée", O::OCPIL_INFCOM, u"", u""},
  };
  std::vector<Cardinal> numeros;
  Integer ordre = 100;
  for (const auto& p : piliers) numeros.push_back(Ajouter(String(p.Code), ordre--, p.Origine));
  for (std::size_t i = 0; i < std::size(piliers); ++i) {
    EXPECT_EQ(Table->NomImagePilier(numeros[i]), piliers[i].Image) << i;
    EXPECT_EQ(Table->LettrePilier(numeros[i]), piliers[i].Lettre) << i;
    EXPECT_EQ(Table->EstPilierPerso(numeros[i]), i == 8) << i;
    EXPECT_EQ(OrigineCreationPilierDepuisCode(piliers[i].Code), i == 8 ? O::OCPIL_Utilisateur : piliers[i].Origine) << i;
  }
  EXPECT_EQ(Table->NomImagePilier(0), u"");
  EXPECT_EQ(Table->LettrePilier(99), u"");
  EXPECT_THROW(Table->EstPilierPerso(99), EExceptionArticleInexistant);
  EXPECT_EQ(OrigineCreationPilierDepuisCode(u"B2I Collège"), O::OCPIL_INFCOM);
  EXPECT_EQ(OrigineCreationPilierDepuisCode(u"math"), O::OCPIL_Utilisateur);  // exact comparison

  const Cardinal infcom = numeros[3];
  EXPECT_EQ(Table->TauxItemsAcquis(infcom), 80);
  EXPECT_EQ(Table->TauxSousItemsAcquis(infcom), 50);
  EXPECT_EQ(Table->TauxItemsAcquis(0), 50);
  EXPECT_EQ(Table->TauxSousItemsAcquis(numeros[0]), 0);
  EXPECT_EQ(Table->ListePilierINFCOM(), std::vector<Cardinal>{infcom});

  // Lists in rank order (ranks decrease with the records' creation order).
  const std::vector<Cardinal> socle{numeros[0], numeros[1], numeros[2], numeros[3], numeros[4], numeros[5], numeros[6]};
  EXPECT_EQ(Table->ListePiliersSocleCommun(), socle);
  EXPECT_EQ(Table->ListePiliersUtilisateur(), std::vector<Cardinal>{numeros[8]});
  const std::vector<Cardinal> predefinisAvecCSCT{numeros[9], numeros[7], numeros[6], numeros[5], numeros[4],
                                                 numeros[3], numeros[2], numeros[1], numeros[0]};
  EXPECT_EQ(Table->ListePiliersPredefinis(true), predefinisAvecCSCT);
  std::vector<Cardinal> predefinisSansCSCT = predefinisAvecCSCT;
  predefinisSansCSCT.erase(predefinisSansCSCT.begin() + 1);
  EXPECT_EQ(Table->ListePiliersPredefinis(false), predefinisSansCSCT);
  EXPECT_EQ(Table->NombrePiliersPredefinis(false), 8);
  EXPECT_EQ(Table->OrdrePilier(numeros[0]), 100);
  EXPECT_EQ(Table->OrdrePilier(0), 0);
  EXPECT_TRUE(Table->EstModifiable(numeros[0]) && Table->EstSupprimable(numeros[0]));
  EXPECT_TRUE(Table->EstPilierPredefini(99));
  EXPECT_FALSE(Table->EstPilierUtilisateur(99));
}

TEST_F(PilierTest, CodeNouveauPilier) {
  EXPECT_EQ(Table->CodeNouveauPilier(), u"Pilier1");
  Table->FixerDernierIdent(11);
  EXPECT_EQ(Table->CodeNouveauPilier(), u"Pilier12");
}

}  // namespace TableKel_PilierDeCompetenceTest
}  // namespace ql
