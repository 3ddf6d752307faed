#include "platform/rtl/Assert.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Exception.h"

using namespace ql;

namespace {

struct Appel {
  String message;
  String fichier;
  Integer ligne;
  const void* adresse;
};
std::vector<Appel> appels;
void Enregistrer(const String& m, const String& f, Integer l, const void* a) {
  appels.push_back({m, f, l, a});
}

void Site(bool condition) { QL_ASSERT(condition, u"dans Site"); }

}  // namespace

TEST(Assert, DefaultProcedureRaisesWithFileAndLine) {
  ASSERT_EQ(Assert::ProcedureCourante(), &Assert::ProcedureParDefaut);
  try {
    QL_ASSERT(1 + 1 == 3, u"calcul faux");
    FAIL() << "no exception";
  } catch (const EAssertionFailed& e) {
    const String debut = u"calcul faux (";
    EXPECT_EQ(e.Message().substr(0, debut.size()), debut);
    EXPECT_NE(e.Message().find(u"AssertTest.cpp, ligne "), String::npos);
  }
  try {
    QL_ASSERT(false);
    FAIL() << "no exception";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message().rfind(u"Echec de l'assertion (", 0), 0u);
  }
  EXPECT_NO_THROW(QL_ASSERT(true, u"jamais"));
}

TEST(Assert, ProcedureReceivesEachSiteWithItsOwnAddress) {
  appels.clear();
  Assert::DefinirProcedure(&Enregistrer);
  Site(false);
  Site(true);
  Site(false);
  QL_ASSERT(false);
  Assert::DefinirProcedure(nullptr);
  EXPECT_EQ(Assert::ProcedureCourante(), &Assert::ProcedureParDefaut);
  ASSERT_EQ(appels.size(), 3u);
  EXPECT_EQ(appels[0].message, u"dans Site");
  EXPECT_NE(appels[0].fichier.find(u"AssertTest.cpp"), String::npos);
  EXPECT_GT(appels[0].ligne, 0);
  EXPECT_EQ(appels[0].adresse, appels[1].adresse);
  EXPECT_NE(appels[0].adresse, appels[2].adresse);
  EXPECT_EQ(appels[2].message, u"");
}
