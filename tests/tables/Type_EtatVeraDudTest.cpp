#include "tables/types/Type_EtatVeraDud.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"

namespace TypeEtatVeraDudTests {
using namespace ql;

TEST(TypeEtatVeraDud, LabelsOfTheStatesAndABadStoredByte) {
  EXPECT_EQ(LibelleEtatVeraDud(TypeEtatVeraDud::ELE_DemandeCreation), u"VeraDud non activé");
  EXPECT_EQ(LibelleEtatVeraDud(TypeEtatVeraDud::ELE_EchecCreation),
            u"Erreur d'activation de VeraDud");
  EXPECT_EQ(LibelleEtatVeraDud(TypeEtatVeraDud::ELE_Normal), u"VeraDud actif");
  EXPECT_EQ(LibelleEtatVeraDud(TypeEtatVeraDud::ELE_DemandeSuppression), u"");
  EXPECT_THROW(LibelleEtatVeraDud(static_cast<TypeEtatVeraDud>(7)), ERangeError);
}

}  // namespace TypeEtatVeraDudTests
