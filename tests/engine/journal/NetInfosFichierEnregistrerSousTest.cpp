#include <gtest/gtest.h>

#include "engine/journal/NetInfosFichierEnregistrerSous.h"

using namespace ql;

TEST(NetInfosFichierEnregistrerSous, EachChoiceReplacesEveryFieldOfTheOther) {
  TInfosFichierEnregistrerSous infos;
  infos.InitChoixUtilisateur(u"/home/prof/Bases");
  infos.InitChoixImpose(u"/home/prof/Bases/copie.vqx", true);
  EXPECT_FALSE(infos.GetChoixUtilisateur());
  EXPECT_EQ(infos.GetInitialDir(), u"");
  EXPECT_EQ(infos.GetNomFichierControle(), u"/home/prof/Bases/copie.vqx");
  EXPECT_TRUE(infos.GetSuppressionFichiersResiduels());

  infos.InitChoixUtilisateur(u"/home/prof/Bases");
  EXPECT_TRUE(infos.GetChoixUtilisateur());
  EXPECT_EQ(infos.GetInitialDir(), u"/home/prof/Bases");
  EXPECT_EQ(infos.GetNomFichierControle(), u"");
  EXPECT_FALSE(infos.GetSuppressionFichiersResiduels());
}
