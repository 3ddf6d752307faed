#include "tables/types/Type_GenreOngletInternet.h"

#include <gtest/gtest.h>

namespace ql {
namespace Type_GenreOngletInternetTest {

using O = TypeGenreOngletInternet;
using T = TTypeGenresOngletInternet;

TEST(GenreOngletInternet, Classifications) {
  EXPECT_FALSE(T::EstUnOngletGeneral(O::Onglet_General_Racine));
  EXPECT_FALSE(T::EstUnOngletGeneral(O::_Onglet_General_Accueil));
  EXPECT_TRUE(T::EstUnOngletGeneral(O::Onglet_General_CahierDeTextes));
  EXPECT_TRUE(T::EstUnOngletGeneral(O::Onglet_General_DansLaClasse));
  EXPECT_TRUE(T::EstUnOngletVS(O::Onglet_General_DansLaClasse));
  EXPECT_TRUE(T::EstUnOngletVS(O::Onglet_Affectation_Progression));
  EXPECT_FALSE(T::EstUnOngletVS(O::Onglet_General_Notes));
  EXPECT_TRUE(T::EstUnOngletDeParametrage(O::Onglet_Telecharger_Verdane_Client));
  EXPECT_FALSE(T::EstUnOngletDeParametrage(O::Onglet_General_Stage));
  // Every general tab but the first two, and nothing past 63.
  int generaux = 0;
  for (int v = 0; v < 76; ++v) generaux += T::EstUnOngletGeneral(O(v));
  EXPECT_EQ(generaux, 15);
  for (int v = 64; v < 256; ++v) EXPECT_FALSE(T::EstUnOngletGeneral(O(v)));
  TypeGenresOngletInternet publies{O::Onglet_Affectation_Progression};
  EXPECT_EQ(publies.Octets()[9], 0x08);
}

}  // namespace Type_GenreOngletInternetTest
}  // namespace ql
