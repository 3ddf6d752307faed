#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/TypesUtiles.h"

using namespace ql;

TEST(TypesUtiles, CreerTableauCopieChaqueElement) {
  std::vector<Cardinal> source{4, 0, 0xFFFFFFFFu};
  TCardinalDynArray t = TypesUtiles::CreerTableauCardinal(source);
  source[0] = 99;
  EXPECT_EQ(t, (TCardinalDynArray{4, 0, 0xFFFFFFFFu}));
  EXPECT_TRUE(TypesUtiles::CreerTableauCardinal({}).empty());

  const TStringDynArray s = TypesUtiles::CreerTableauString({u"é", u"", u"b"});
  ASSERT_EQ(s.Length(), 3);
  EXPECT_EQ(s[0], u"é");
  EXPECT_EQ(s[1], u"");
}

TEST(TypesUtiles, UneCopiePartageJusquAuPremierChangement) {
  TStringDynArray a{u"a", u"b"};
  TStringDynArray b = a;
  EXPECT_TRUE(a.PartageAvec(b));
  b[1] = String(u"z");
  EXPECT_FALSE(a.PartageAvec(b));
  EXPECT_EQ(a[1], u"b");
  EXPECT_EQ(b[1], u"z");
  EXPECT_FALSE(a.EstPartage());
}

TEST(TypesUtiles, SetLengthGardeLeDebutEtCompleteParDesVides) {
  TCardinalDynArray a{1, 2, 3};
  const TCardinalDynArray copie = a;
  a.SetLength(5);
  EXPECT_EQ(a, (TCardinalDynArray{1, 2, 3, 0, 0}));
  EXPECT_EQ(copie, (TCardinalDynArray{1, 2, 3}));
  a.SetLength(2);
  EXPECT_EQ(a, (TCardinalDynArray{1, 2}));
  a.SetLength(0);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(a.data(), nullptr);

  TStringDynArray s{u"x"};
  s.SetLength(3);
  EXPECT_EQ(s, (TStringDynArray{u"x", u"", u""}));
}
