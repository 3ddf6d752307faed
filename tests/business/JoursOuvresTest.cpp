// Working days of the school year: outside the year, public holidays, the weekly grid.
#include <gtest/gtest.h>

#include "business/rules/VerJoursOuvres.h"
#include "platform/rtl/DateTime.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_JourFerie.h"
#include "tests/business/BaseCouranteEssai.h"

namespace JoursOuvresTest {
using namespace ql;
using namespace ql::essai_metier;
namespace J = ql::VerJoursOuvres;

TEST(JoursOuvres, GenreDuJourDansLOrdreDesTests) {
  BaseCouranteEssai b;
  TParametresAnnee& annee = *b.Base->ParametresAnnee;
  annee.SetPremiereEtDerniereDate(EncodeDate(2024, 9, 2), EncodeDate(2025, 6, 27), true);
  const double premier = annee.PremiereDate().Valeur, dernier = annee.DerniereDate().Valeur;
  // A worked day and a day off of the grid in the first week.
  double ouvre = 0, libre = 0;
  for (double d = premier; d < premier + 7; ++d)
    (b.Base->ParametresGrille->EstJourOuvre(TDateTime(d)) ? ouvre : libre) = d;
  ASSERT_NE(ouvre, 0);
  ASSERT_NE(libre, 0);
  EXPECT_EQ(J::GenreDuJour(TDateTime(ouvre)), 0);
  EXPECT_EQ(J::GenreDuJour(TDateTime(libre)), 2);
  EXPECT_EQ(J::GenreDuJour(TDateTime(premier - 1)), 3);
  EXPECT_EQ(J::GenreDuJour(TDateTime(dernier + 1)), 3);
  EXPECT_NE(J::GenreDuJour(TDateTime(dernier)), 3);  // the last day is in the year
  // A holiday on a day off answers 1: the holidays are tested before the grid.
  BaseCouranteEssai::Creer<TypeJourFerie>(b.Base->XiJourFerie, [&](TypeJourFerie& f) {
    f.DateDebut = TDateTime(libre);
    f.DateFin = TDateTime(libre);
  });
  EXPECT_EQ(J::GenreDuJour(TDateTime(libre)), 1);
  BaseCouranteEssai::Creer<TypeJourFerie>(b.Base->XiJourFerie, [&](TypeJourFerie& f) {
    f.DateDebut = TDateTime(ouvre + 7);
    f.DateFin = TDateTime(ouvre + 7);
  });
  EXPECT_TRUE(J::EstUnJourOuvre(true, TDateTime(ouvre)));
  EXPECT_FALSE(J::EstUnJourOuvre(true, TDateTime(ouvre + 7)));
  EXPECT_TRUE(J::EstUnJourOuvre(false, TDateTime(ouvre + 7)));
  EXPECT_FALSE(J::EstUnJourOuvre(false, TDateTime(libre)));
  EXPECT_FALSE(J::EstUnJourOuvre(false, TDateTime(dernier + 1)));
}

}  // namespace JoursOuvresTest
