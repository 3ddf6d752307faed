#include "engine/tables/Stockage.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ql;

namespace {
std::vector<Integer> ToutExtraire(TStockage& s) {
  std::vector<Integer> r;
  while (s.Encore()) r.push_back(s.Extraire());
  return r;
}
}  // namespace

TEST(Stockage, ExtractionOrderFollowsTheMode) {
  TStockage fifo(false);
  TPile pile;
  for (Integer v : {1, 2, 3}) {
    fifo.Add(v);
    pile.Add(v);
  }
  EXPECT_EQ(fifo.Len(), 3u);
  EXPECT_EQ(ToutExtraire(fifo), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(ToutExtraire(pile), (std::vector<Integer>{3, 2, 1}));
  // Empty: 0, and nothing changes.
  EXPECT_EQ(fifo.Extraire(), 0);
  EXPECT_EQ(pile.Extraire(), 0);
  EXPECT_EQ(pile.Len(), 0u);
  EXPECT_TRUE(pile.EstFILO());
  EXPECT_FALSE(fifo.EstFILO());
}

TEST(Stockage, PagesOfTenGrowAndShrinkOneAtATime) {
  for (bool filo : {false, true}) {
    TStockage s(filo);
    EXPECT_EQ(s.GetNbPages(), 0u);
    for (Integer v = 1; v <= 10; ++v) s.Add(v);
    EXPECT_EQ(s.GetNbPages(), 1u);
    s.Add(11);  // the eleventh value opens a second page
    EXPECT_EQ(s.GetNbPages(), 2u);
    EXPECT_EQ(s.Extraire(), filo ? 11 : 1);  // back to 10 values: the second page goes
    EXPECT_EQ(s.GetNbPages(), 1u);
    EXPECT_EQ(s.Len(), 10u);
    // The remaining values survive the shrink in order.
    std::vector<Integer> attendu;
    if (filo)
      for (Integer v = 10; v >= 1; --v) attendu.push_back(v);
    else
      for (Integer v = 2; v <= 11; ++v) attendu.push_back(v);
    EXPECT_EQ(ToutExtraire(s), attendu);
    EXPECT_EQ(s.GetNbPages(), 0u);
  }
}

TEST(Stockage, ViderKeepsTheStoreUsable) {
  TPile p;
  for (Integer v = 0; v < 25; ++v) p.Add(v);
  EXPECT_EQ(p.GetNbPages(), 3u);
  p.Vider();
  EXPECT_EQ(p.Len(), 0u);
  EXPECT_EQ(p.GetNbPages(), 0u);
  EXPECT_FALSE(p.Encore());
  p.Add(-7);
  EXPECT_EQ(p.GetNbPages(), 1u);
  EXPECT_EQ(p.Extraire(), -7);
}

TEST(Stockage, AddingAStoreAppendsItsValuesInStoredOrder) {
  TPile source;
  for (Integer v : {4, 5, 6}) source.Add(v);
  TStockage cible(false);
  cible.Add(1);
  cible.Add(&source);
  cible.Add(static_cast<const TStockage*>(nullptr));
  EXPECT_EQ(source.Len(), 3u);  // the source is left as it was
  EXPECT_EQ(ToutExtraire(cible), (std::vector<Integer>{1, 4, 5, 6}));
  // A store appended to itself doubles once.
  TStockage soi(false);
  soi.Add(1);
  soi.Add(2);
  soi.Add(&soi);
  EXPECT_EQ(ToutExtraire(soi), (std::vector<Integer>{1, 2, 1, 2}));
}

TEST(Stockage, ProcessWideStackExists) {
  TPile& p = Stockage::PileGlobale();
  EXPECT_TRUE(p.EstFILO());
  EXPECT_EQ(&p, &Stockage::PileGlobale());
}
