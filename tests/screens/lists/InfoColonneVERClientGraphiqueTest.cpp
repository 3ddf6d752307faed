// Column descriptors of the skinned lists: the caption a title cell chooses at the boundary, the
// follow-up summary's offsets, and the ready-made descriptor ending the entry after its column.
#include <gtest/gtest.h>

#include "screens/lists/InfoColonneVERClientGraphique.h"

namespace ql {
namespace InfoColonneVERClientGraphiqueTests {

namespace ICV = InfoColonneVERClientGraphique;

TEST(InfoColonneVER, LibelleSelonLaLargeur) {
  const String court = u"Conseil", long_ = u"Date du conseil";
  EXPECT_EQ(ICV::LibelleTitre(107, 100, court, long_), court);
  EXPECT_EQ(ICV::LibelleTitre(108, 100, court, long_), long_);
  EXPECT_EQ(ICV::LibelleTitre(300, 100, court, long_), long_);
}

TEST(InfoColonneVER, DecalagesDuSuivi) {
  const ICV::TPositionsSuivi avec = ICV::PositionsInfosSuivi(true);
  EXPECT_EQ(avec.Media, 15);
  EXPECT_EQ(avec.Reponse, 40);
  EXPECT_EQ(avec.Libelle, 53);
  const ICV::TPositionsSuivi sans = ICV::PositionsInfosSuivi(false);
  EXPECT_EQ(sans.Reponse, -1);
  EXPECT_EQ(sans.Libelle, 45);
}

TEST(InfoColonneVER, LaColonneNormaleNePoursuitPasLaSaisie) {
  TInfoColonneVERClientGraphiqueNormale c(u"ColEssai", u"Indice", 80, u"Titre");
  EXPECT_EQ(c.Titre(), u"Titre");
  EXPECT_EQ(c.Nom, u"ColEssai");
  EXPECT_EQ(c.Largeur, 80);
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  bool continuer = true;
  c.AppliquerProcedureEdition(1, 1, touche, continuer);
  EXPECT_FALSE(continuer);
}

}  // namespace InfoColonneVERClientGraphiqueTests
}  // namespace ql
