#include "tables/types/Type_EtatAttestation.h"

#include <gtest/gtest.h>

namespace ql {
namespace Type_EtatAttestationTest {

TEST(EtatAttestation, LibellesDansLesDeuxSens) {
  using E = TypeEtatAttestation;
  EXPECT_EQ(LibelleEtatAttestation(E::ATT_Delivree), u"Délivrée");
  EXPECT_EQ(LibelleEtatAttestation(E::ATT_NonDelivree), u"Non délivrée");
  EXPECT_EQ(LibelleEtatAttestation(E::ATT_NonRempli), u"Non renseigné");
  EXPECT_EQ(LibelleEtatAttestation(E(7)), u"Non renseigné");  // a stored byte out of range
  EXPECT_EQ(EtatAttestationDepuisLibelle(u"Délivrée"), E::ATT_Delivree);
  EXPECT_EQ(EtatAttestationDepuisLibelle(u"Non délivrée"), E::ATT_NonDelivree);
  EXPECT_EQ(EtatAttestationDepuisLibelle(u"délivrée"), E::ATT_NonRempli);
  EXPECT_EQ(EtatAttestationDepuisLibelle(u""), E::ATT_NonRempli);
}

}  // namespace Type_EtatAttestationTest
}  // namespace ql
