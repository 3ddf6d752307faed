#include "foundation/containers/Type_InformationBase.h"

#include <gtest/gtest.h>

using namespace ql;

namespace Type_InformationBaseTests {
using namespace ql::Type_InformationBase;

TEST(Type_InformationBase, VersionAndBaseInformationConvertBothWays) {
  TypeInfoBaseVersion info{u"VERDANE", 2, 1, 300, 4};
  const TypeVersion v = VersionDepuisInfoBase(info);
  EXPECT_EQ(v.Numeros, (std::vector<Byte>{2, 1, 44, 4})) << "each number on one byte";
  EXPECT_EQ(v.NomApplication, u"VERDANE");

  struct Cas {
    std::vector<Byte> numeros;
    Cardinal attendus[4];
  };
  const Cas cas[] = {
      {{7, 3}, {7, 3, 0, 0}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
      {{}, {0, 0, 0, 0}},
  };
  for (const auto& c : cas) {
    TypeInfoBaseVersion lu{u"ancien", 9, 9, 9, 9};
    InfoBaseDepuisVersion(Type_Version::FabriqueVersion(c.numeros, u"Quillary"), lu);
    EXPECT_EQ(lu.NomApplication, u"Quillary");
    EXPECT_EQ(lu.NoVersion, c.attendus[0]);
    EXPECT_EQ(lu.NoSousVersion, c.attendus[1]);
    EXPECT_EQ(lu.NoRelease, c.attendus[2]);
    EXPECT_EQ(lu.NoSousRelease, c.attendus[3]);
  }
}

TEST(Type_InformationBase, UnknownOrdinalsFallBackOnTheDefaults) {
  using P = TypeInfoBasePaysDistribution;
  using A = TypeInfoBaseTypeApplication;
  EXPECT_EQ(PaysDistributionDepuisOrdinal(0), P::IBP_FRANCE);
  EXPECT_EQ(PaysDistributionDepuisOrdinal(1), P::IBP_ITALIE);
  EXPECT_EQ(PaysDistributionDepuisOrdinal(7), P::IBP_MAROC);
  EXPECT_EQ(PaysDistributionDepuisOrdinal(8), P::IBP_FRANCE);
  EXPECT_EQ(PaysDistributionDepuisOrdinal(12), P::IBP_FRANCE);
  EXPECT_EQ(TypeApplicationDepuisOrdinal(0), A::IBTA_Monoposte);
  EXPECT_EQ(TypeApplicationDepuisOrdinal(8), A::IBTA_Quillary);
  EXPECT_EQ(TypeApplicationDepuisOrdinal(9), A::IBTA_NonDefini);
  EXPECT_EQ(TypeApplicationDepuisOrdinal(12), A::IBTA_NonDefini);
  EXPECT_EQ(TypeApplicationDepuisOrdinal(255), A::IBTA_NonDefini);
}

}  // namespace Type_InformationBaseTests
