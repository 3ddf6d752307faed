#include <gtest/gtest.h>

#include "foundation/stores/ConvertisseurRessourceHistorique.h"

using namespace ql;

TEST(ConvertisseurRessourceHistorique, TranslationsCarryATag) {
  TConvertisseurRessourceHistorique c;
  c.AjouterTranslation(1, 10, true);
  c.AjouterTranslation(2, 20);  // without a tag
  EXPECT_THROW(c.AjouterTranslation(1, 11, false), EListError);
  bool marque = false;
  EXPECT_EQ(c.TranslaterAvecMarque(1, marque), 10u);
  EXPECT_TRUE(marque);
  EXPECT_EQ(c.TranslaterAvecMarque(2, marque), 20u);
  EXPECT_FALSE(marque);
  marque = true;
  EXPECT_EQ(c.TranslaterAvecMarque(3, marque), 0u);
  EXPECT_FALSE(marque);
  c.ModifierTranslation(1, 12, false);
  c.ModifierTranslation(3, 30, true);
  EXPECT_EQ(c.TranslaterAvecMarque(1, marque), 12u);
  EXPECT_FALSE(marque);
  EXPECT_EQ(c.TranslaterAvecMarque(3, marque), 30u);
  EXPECT_TRUE(marque);
}

TEST(ConvertisseurRessourceHistorique, ClassLevels) {
  TConvertisseurClasseHistorique c;
  c.AjouterInfos(4, {7});
  EXPECT_THROW(c.AjouterInfos(4, {8}), EListError);
  EXPECT_EQ(c.NumeroNiveau(4), 7u);
  EXPECT_EQ(c.NumeroNiveau(5), 0u);
}

TEST(ConvertisseurRessourceHistorique, PupilInformationListsAndGuardian) {
  TConvertisseurEleveHistorique c;
  EXPECT_EQ(c.GetInfos(1).NumeroVille, 0u);
  c.AffecterInfos(1, {100, 2, 3, 4, true});
  c.AffecterInfos(1, {101, 2, 3, 4, true});
  c.AffecterInfos(2, {200, 0, 0, 0, false});
  c.AffecterInfos(3, {300, 0, 0, 0, false});
  EXPECT_EQ(c.GetInfos(1).NumeroResponsable, 101u);
  EXPECT_TRUE(c.GetInfos(1).Sexe);

  c.AjouterTranslation(1, 50, false);
  c.AjouterTranslation(2, 50, true);
  c.AjouterTranslation(3, 50, true);
  EXPECT_EQ(c.ResponsableDeValeur(50), 200u);  // first tagged old value translated to 50
  EXPECT_EQ(c.ResponsableDeValeur(51), 0u);

  c.AjouterDossierEcarte(8);
  c.AjouterDossierEcarte(8);
  c.AjouterSanctionEcartee(9);
  c.AjouterCommunicationEcartee(10);
  EXPECT_TRUE(c.DossierEcarte(8));
  EXPECT_FALSE(c.DossierEcarte(9));
  EXPECT_TRUE(c.SanctionEcartee(9));
  EXPECT_FALSE(c.SanctionEcartee(8));
  EXPECT_TRUE(c.CommunicationEcartee(10));
  EXPECT_FALSE(c.CommunicationEcartee(9));
}
