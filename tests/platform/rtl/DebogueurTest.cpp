#include "platform/rtl/Debogueur.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ql;

TEST(Debogueur, OutputGoesToTheInstalledProcedure) {
  std::vector<String> lignes;
  auto precedente = Debogueur::DefinirSortie([&](StringView s) { lignes.emplace_back(s); });
  Debogueur::Sortie(u"un");
  Debogueur::Sortie(u"deux é");
  auto remplacee = Debogueur::DefinirSortie(std::move(precedente));
  EXPECT_TRUE(remplacee);
  EXPECT_EQ(lignes, (std::vector<String>{u"un", u"deux é"}));
}
