#include "foundation/core/Type_Version.h"

#include <gtest/gtest.h>

namespace ql {
namespace Type_VersionTests {
namespace {

using namespace Type_Version;

TypeVersion V(std::vector<Byte> n, StringView nom = u"") { return FabriqueVersion(n, nom); }

TEST(Type_VersionTest, FabriqueEtTronque) {
  const TypeVersion v = V({2, 1}, u"Quillary");
  EXPECT_EQ(v.Numeros, (std::vector<Byte>{2, 1}));
  EXPECT_EQ(v.NomApplication, u"Quillary");
  const TypeVersion t = TronquerVersion(v, 4);
  EXPECT_EQ(t.Numeros, (std::vector<Byte>{2, 1, 0, 0}));
  EXPECT_EQ(t.NomApplication, u"Quillary");
  EXPECT_TRUE(TypeVersion::Superieur(t, v));
  EXPECT_EQ(TronquerVersion(V({9, 8, 7, 6, 5}), 3).Numeros, (std::vector<Byte>{9, 8, 7}));
  EXPECT_TRUE(TronquerVersion(v, 0).Numeros.empty());
}

TEST(Type_VersionTest, VersionEnTexte) {
  const TypeVersion v = V({3, 4, 1});
  EXPECT_EQ(VersionEnTexte(v, u".", 0), u"3.4.1");
  EXPECT_EQ(VersionEnTexte(v, u".", 1), u"4.1");
  EXPECT_EQ(VersionEnTexte(V({11, 0, 255}), u" - ", 0), u"11 - 0 - 255");
  EXPECT_EQ(VersionEnTexte(v, u".", 3), u"");
  EXPECT_EQ(VersionEnTexte(v, u".", -2), u"3.4.1");
  EXPECT_EQ(VersionEnTexte(V({}), u".", 0), u"");
}

TEST(Type_VersionTest, Comparaisons) {
  struct Cas {
    std::vector<Byte> a, b;
    Integer attendu;
  };
  const Cas cas[] = {
      {{1, 2}, {1, 2, 0}, -1},  // a prefix is the lower
      {{1, 2}, {1, 2}, 0},
      {{}, {0}, -1},
      {{1, 200}, {1, 100, 9}, 1},  // numbers are unsigned bytes
      {{11, 0, 0, 7}, {11, 0, 0, 8}, -1},
      {{2}, {1, 9, 9}, 1},
  };
  for (const auto& c : cas) {
    const TypeVersion a = V(c.a), b = V(c.b);
    EXPECT_EQ(ComparerVersions(a, b), c.attendu);
    EXPECT_EQ(ComparerVersions(b, a), -c.attendu);
    EXPECT_EQ(VersionInferieure(a, b), c.attendu < 0);
    EXPECT_EQ(TypeVersion::Egal(a, b), c.attendu == 0);
    EXPECT_EQ(TypeVersion::Different(a, b), c.attendu != 0);
    EXPECT_EQ(TypeVersion::InferieurOuEgal(a, b), c.attendu <= 0);
    EXPECT_EQ(TypeVersion::Superieur(a, b), c.attendu > 0);
    EXPECT_EQ(TypeVersion::SuperieurOuEgal(a, b), c.attendu >= 0);
    EXPECT_EQ(a == b, c.attendu == 0);
    EXPECT_EQ(a != b, c.attendu != 0);
    EXPECT_EQ(a < b, c.attendu < 0);
    EXPECT_EQ(a <= b, c.attendu <= 0);
    EXPECT_EQ(a > b, c.attendu > 0);
    EXPECT_EQ(a >= b, c.attendu >= 0);
  }
}

TEST(Type_VersionTest, LeNomNeComptePas) {
  EXPECT_TRUE(V({1, 0}, u"Un") == V({1, 0}, u"Autre"));
  EXPECT_EQ(ComparerVersions(V({1, 0}, u"Un"), V({1, 0}, u"Autre")), 0);
}

}  // namespace
}  // namespace Type_VersionTests
}  // namespace ql
