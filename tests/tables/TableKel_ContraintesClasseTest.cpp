// Class constraints: the defaults a new record takes from the time grid.
#include "tables/tables/TableKel_ContraintesClasse.h"

#include <gtest/gtest.h>

#include "tables/parameters/ParametresKel_Grille.h"

namespace ql {
namespace TableKel_ContraintesClasseTest {

TEST(ContraintesClasse, NewRecordsFollowTheGrid) {
  Possede<TParametresGrille> grille = CreerPossede<TParametresGrille>();
  Possede<TXiContraintesClasse> contraintes = CreerPossede<TXiContraintesClasse>(grille.get());

  TypeContraintesClasse c = contraintes->NouvelArticle();
  EXPECT_EQ(c.MaxMatinsTravailles, 8u);
  EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_FALSE(c.TravailEnDemiJournee);
  EXPECT_EQ(c.MaxHeuresParJour, 0u);
  EXPECT_EQ(c.JoursEcourtesAuPlusTotGarantis, 0u);
  EXPECT_EQ(c.JoursConcernesDemiPension.Count(), 6);

  // Read when the record is made: a five-day grid of three places per sequence.
  TypeValeursInitialesGrille cinqJours = TParametresGrille::ValeursInitialesGrille();
  cinqJours.JoursOuvres = {true, true, true, true, true, false, false};
  cinqJours.PlacesParSequence = 3;
  grille->InitialiserDepuisValeurs(cinqJours);
  c = contraintes->NouvelArticle();
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 3u);
  TypeJoursSemaine attendu;
  for (Byte j = 0; j < 5; ++j) attendu.Include(j);
  EXPECT_EQ(c.JoursConcernesDemiPension, attendu);
  grille->SetJourConcerneDemiPension(2, false);
  attendu.Exclude(2);
  EXPECT_EQ(contraintes->NouvelArticle().JoursConcernesDemiPension, attendu);

  const Cardinal n = contraintes->Creer(c);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(contraintes->IdentDepuisNumero(n), 1u);
}

}  // namespace TableKel_ContraintesClasseTest
}  // namespace ql
