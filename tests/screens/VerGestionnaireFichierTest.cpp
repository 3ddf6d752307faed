#include "screens/VerGestionnaireFichier.h"

#include <gtest/gtest.h>

using namespace ql;

TEST(GestionnaireFichier, DeclaredWithItsSteps) {
  VerGestionnaireFichier::ReinitialiserSeams();
  const auto gestionnaire = CreerPossede<TGestionnaireFichier>(String(), nullptr, nullptr);
  EXPECT_TRUE(gestionnaire->GetNomFichier().empty());
  EXPECT_FALSE(gestionnaire->GetEchecOuverture());
  EXPECT_EQ(gestionnaire->GetNetBase(), nullptr);
}
