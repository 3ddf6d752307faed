#include "foundation/containers/EnsembleString.h"

#include <gtest/gtest.h>

#include <vector>

namespace ql {
namespace EnsembleStringTests {
namespace {

std::vector<String> Items(const TypeEnsembleString& e) {
  std::vector<String> r;
  for (const String& v : e) r.push_back(v);
  return r;
}

TEST(EnsembleStringTest, OrdreOrdinalSensibleALaCasse) {
  TypeEnsembleString e;
  e.AjouterValeurs({u"b", u"é", u"a", u"B", u"b", u"ab"});
  EXPECT_EQ(Items(e), (std::vector<String>{u"B", u"a", u"ab", u"b", u"é"}));
  EXPECT_TRUE(e.Contient(u"B"));
  EXPECT_FALSE(e.Contient(u"A"));
  Integer position;
  EXPECT_FALSE(e.Chercher(u"aa", position));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(e.Element(-1), u"é");
  EXPECT_THROW(e.Element(5), ERangeError);
}

TEST(EnsembleStringTest, FusionnerUnTableau) {
  TypeEnsembleString e;
  e.Assigner({u"m", u"c"});
  EXPECT_EQ(e.Fusionner({u"z", u"c", u"a", u"z"}), 2);
  EXPECT_EQ(Items(e), (std::vector<String>{u"a", u"c", u"m", u"z"}));
  EXPECT_EQ(e.Fusionner({}), 0);
  const TStringDynArray t = e.EnTableau();
  e.Vider();
  EXPECT_EQ(t.Length(), 4);
  EXPECT_EQ(t[3], u"z");
}

}  // namespace
}  // namespace EnsembleStringTests
}  // namespace ql
