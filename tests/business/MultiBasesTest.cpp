// The per-base state of the appreciation input assistant and its change event.
#include <gtest/gtest.h>

#include "business/rules/VerMultiBases.h"
#include "engine/base/ListeNetBases.h"

namespace MultiBasesTest {
using namespace ql;
namespace M = ql::VerMultiBases;

class Abonne {
 public:
  void Changement() { ++Appels; }
  int Appels = 0;
};

class MultiBases : public ::testing::Test {
 protected:
  void SetUp() override { M::Reinitialiser(); }
  void TearDown() override {
    M::Reinitialiser();
    ListeNetBases::ChangerBaseCourante(0);
  }
};

TEST_F(MultiBases, ChoixSansAbonneEtEvenementsLiberesDeuxFois) {
  M::TEntreeMultiBases& e = *M::Entree(2);
  EXPECT_FALSE(e.EvenementAssistantAppreciationChange);
  M::ModifierAssistantUtilise(e, true);
  EXPECT_TRUE(e.AssistantUtilise);
  ASSERT_TRUE(e.EvenementAssistantAppreciationChange);  // created, empty
  EXPECT_EQ(e.EvenementAssistantAppreciationChange->Count(), 0);
  M::LibererEvenementsAssistantAppreciation(e);
  EXPECT_FALSE(e.EvenementAssistantAppreciationChange);
  M::LibererEvenementsAssistantAppreciation(e);  // nothing left to free
  EXPECT_TRUE(e.AssistantUtilise);               // the choice outlives the events
  EXPECT_EQ(M::Entree(4), nullptr);
  EXPECT_EQ(M::Entree(-1), nullptr);
}

TEST_F(MultiBases, ChaqueBaseAvertitSesPropresAbonnes) {
  Abonne premier, second;
  M::GetEvenementAssistantAppreciationChange(*M::Entree(0)).Add(TAssistantAppreciationChangeEvent(&premier, &Abonne::Changement));
  M::GetEvenementAssistantAppreciationChange(*M::Entree(1)).Add(TAssistantAppreciationChangeEvent(&second, &Abonne::Changement));
  M::ModifierAssistantUtilise(*M::Entree(1), true);
  EXPECT_EQ(premier.Appels, 0);
  EXPECT_EQ(second.Appels, 1);
  ListeNetBases::ChangerBaseCourante(0);
  EXPECT_FALSE(M::AssistantAppreciationActif());
  ListeNetBases::ChangerBaseCourante(1);
  EXPECT_TRUE(M::AssistantAppreciationActif());
  // A later getter after the events were freed gives a fresh, empty event.
  M::LibererEvenementsAssistantAppreciation(*M::Entree(1));
  M::ModifierAssistantUtilise(*M::Entree(1), false);
  EXPECT_EQ(second.Appels, 1);
}

}  // namespace MultiBasesTest
