#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "foundation/values/Domaine.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Units.h"

using namespace ql;

namespace DomaineTests {
namespace {

struct DemarrageDomaine : ::testing::Environment {
  void SetUp() override {
    if (!UniteDemarree("BaseSerializer")) BaseSerializer::Initialiser();
    if (!UniteDemarree("BaseStringRepr")) BaseStringRepr::Initialiser();
    if (!UniteDemarree("BaseComparer")) BaseComparer::Initialiser();
    if (!UniteDemarree("Domaine")) Domaine::Initialiser();
  }
};
[[maybe_unused]] ::testing::Environment* const gDemarrage =
    ::testing::AddGlobalTestEnvironment(new DemarrageDomaine);

TypeDomaine D(std::initializer_list<Integer> semaines) {
  TypeDomaine d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

TypeDomaine Plage(Integer a, Integer b) {
  TypeDomaine d;
  d.InclureIntervalle(a, b);
  return d;
}

// Monday 5 September 2011: week 1 of the school year.
const TDateTime gRentree = EncodeDate(2011, 9, 5);

}  // namespace

TEST(Domaine, SevenSetBytesThenTheEmptyByteAsOneInteger) {
  static_assert(sizeof(TypeDomaine) == 8);
  EXPECT_EQ(D({1}).Bits(), 2u);
  EXPECT_EQ(D({52}).Bits(), UInt64(1) << 52);
  TypeDomaine d = TypeDomaine::DepuisBits(UInt64(0xAB) << 56 | 4);
  EXPECT_EQ(d.FEmpty, 0xAB);
  EXPECT_TRUE(d.FSemaines.Contains(2));
  EXPECT_EQ(TypeDomaine::Plein().Bits(), MasqueSemainesDomaine);
  EXPECT_EQ(TypeDomaine(TypeDomaineHebdomadaire{3, 4}), D({3, 4}));
  EXPECT_TRUE(D({3, 4}) == (TypeDomaineHebdomadaire{3, 4}));
}

TEST(Domaine, OnlyWeeksOneToFiftyTwoCount) {
  TypeDomaine d = D({5});
  d.Inclure(0);
  d.Inclure(53);
  d.Inclure(55);
  d.Inclure(56);  // beyond the 7 bytes: ignored
  d.Inclure(-1);
  d.FEmpty = 9;
  EXPECT_EQ(d, D({5}));
  EXPECT_EQ(d.NombreSemaines(), 1);
  EXPECT_EQ(d.DerniereSemaine(), 5);
  EXPECT_EQ(d.ToString(), u"[5]");
  EXPECT_EQ(std::hash<TypeDomaine>()(d), std::hash<TypeDomaine>()(D({5})));
  EXPECT_EQ((d + D({7})).Bits(), D({5, 7}).Bits());  // combinations drop the stray bits
  EXPECT_EQ((d - D({5})).Bits(), 0u);
  EXPECT_EQ((d ^ D({5, 6})).Bits(), D({6}).Bits());
  const TypeDomaine cinq = D({5});
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&d, &cinq), 0);
}

TEST(Domaine, RunTextForm) {
  const struct {
    TypeDomaine Domaine;
    const char16_t* Texte;
  } cas[] = {
      {D({1, 2, 3, 7, 9, 10}), u"[1..3,7,9..10]"},
      {TypeDomaine(), u"[]"},
      {TypeDomaine::Plein(), u"[1..52]"},
      {D({52}), u"[52]"},
      {D({1, 52}), u"[1,52]"},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(k.Domaine.ToString(), k.Texte);
    TypeDomaine relu = D({30});
    EXPECT_TRUE(relu.DepuisChaine(k.Texte)) << StringToUtf8(k.Texte);
    EXPECT_EQ(relu, k.Domaine);
  }
}

TEST(Domaine, ReadingTheTextFormStopsAtTheFirstBadItem) {
  const struct {
    const char16_t* Texte;
    bool Lu;
    TypeDomaine Domaine;
  } cas[] = {
      {u"[1..3,7]", true, D({1, 2, 3, 7})},
      {u"[3..1]", true, TypeDomaine()},
      {u"[0]", false, TypeDomaine()},
      {u"[53]", false, TypeDomaine()},
      {u"1..3", false, TypeDomaine()},
      {u"[a]", false, TypeDomaine()},
      {u"[", false, TypeDomaine()},
      {u"[4,9..x,12]", false, D({4})},
      {u"[4,]", false, D({4})},
      {u"[4..60]", false, TypeDomaine()},
  };
  for (const auto& k : cas) {
    TypeDomaine d = D({30});
    EXPECT_EQ(d.DepuisChaine(k.Texte), k.Lu) << StringToUtf8(k.Texte);
    EXPECT_EQ(d, k.Domaine) << StringToUtf8(k.Texte);
  }
}

TEST(Domaine, CountsRanksAndRuns) {
  const TypeDomaine d = D({2, 5, 6, 7, 9});
  EXPECT_EQ(d.NombreSemaines(), 5);
  EXPECT_EQ(Domaine::NombreSemainesDuDomaine(d), 5);
  EXPECT_EQ(Domaine::PremiereSemaineDuDomaine(d), 2);
  EXPECT_EQ(Domaine::DerniereSemaineDuDomaine(d), 9);
  EXPECT_EQ(d.SemaineDeRang(1), 2);
  EXPECT_EQ(d.SemaineDeRang(4), 7);
  EXPECT_EQ(d.SemaineDeRang(6), 0);
  EXPECT_EQ(d.SemaineDeRang(0), 0);

  Integer debut = -1, fin = -1;
  EXPECT_FALSE(D({5, 6, 7, 9}).PremiereSerie(debut, fin));
  EXPECT_EQ(debut, 5);
  EXPECT_EQ(fin, 7);
  EXPECT_TRUE(Plage(50, 52).PremiereSerie(debut, fin));
  EXPECT_EQ(fin, 52);
  EXPECT_FALSE(TypeDomaine().PremiereSerie(debut, fin));
  EXPECT_EQ(debut, 0);
  EXPECT_EQ(fin, 0);
  EXPECT_EQ(TypeDomaine().PremiereSemaine(), 0);
  EXPECT_EQ(TypeDomaine().DerniereSemaine(), 0);
}

TEST(Domaine, MonthsOfTheSchoolYear) {
  // September 2011 holds weeks 1 to 4, October weeks 4 to 9.
  EXPECT_EQ(Domaine::DomaineDesMois(TypeDomaineMensuel{1}, gRentree), Plage(1, 4));
  EXPECT_EQ(Domaine::DomaineDesMois(TypeDomaineMensuel{1, 2}, gRentree), Plage(1, 9));
  EXPECT_EQ(Plage(1, 9).MoisCompletsDuDomaine(gRentree), (TypeDomaineMensuel{1, 2}));
  EXPECT_EQ(Plage(1, 8).MoisCompletsDuDomaine(gRentree), (TypeDomaineMensuel{1}));
  EXPECT_EQ(Plage(2, 9).MoisCompletsDuDomaine(gRentree), (TypeDomaineMensuel{2}));
  EXPECT_EQ(Plage(2, 8).MoisCompletsDuDomaine(gRentree), TypeDomaineMensuel());
  EXPECT_EQ(TypeDomaine().MoisCompletsDuDomaine(gRentree), TypeDomaineMensuel());
  EXPECT_EQ(Domaine::PremierMois(TypeDomaineMensuel{3, 7, 13}), 3);
  EXPECT_EQ(Domaine::DernierMois(TypeDomaineMensuel{3, 7, 13}), 13);
  EXPECT_EQ(Domaine::PremierMois(TypeDomaineMensuel()), 0);
  EXPECT_EQ(Domaine::DernierMois(TypeDomaineMensuel()), 0);
}

TEST(Domaine, ComparersOrderByTheIntegerOrByTheFirstDifferingWeek) {
  const TypeDomaine a = D({1, 52}), b = D({2}), c = D({1, 52});
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&a, &b), 1);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&b, &a), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&a, &c), 0);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(&a, &b), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(&b, &a), 1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(&a, &c), 0);
}

TEST(Domaine, FacetsAreBoundToTheType) {
  const PTypeInfo t = TypeInfoOf<TypeDomaine>();
  EXPECT_EQ(BaseComparer::GetComparateurType(t, 8), &TComparerDomaine::ComparerDomaines);
  EXPECT_EQ(BaseSerializer::GetSerialiseurType(t, 8), &TSerializerDomaine::SerialiserDomaine);
  EXPECT_EQ(BaseStringRepr::GetStringReprType(t, 8), TStringReprDomaine::ClassInfo());
  const TypeDomaine d = D({1, 2, 3, 7});
  EXPECT_EQ(TStringReprDomaine::ClassInfo()->ToStringRepr(&d), u"[1,2,3,7]");
  const TypeDomaine vide;
  EXPECT_EQ(TStringReprDomaine::ToStringRepr(&vide), u"[]");
}

TEST(Domaine, TravelsAsOneInt64) {
  TMemoryStream flux;
  TypeDomaine d = D({1, 9, 52});
  d.FEmpty = 0;
  {
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(false, &d, *f), 8);
  }
  ASSERT_EQ(flux.GetSize(), 8);
  const UInt64 attendu = (UInt64(1) << 1) | (UInt64(1) << 9) | (UInt64(1) << 52);
  EXPECT_EQ(std::memcmp(flux.Memory(), &attendu, 8), 0);
  flux.SetPosition(0);
  IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
  TypeDomaine lu = D({30});
  EXPECT_EQ(TSerializerDomaine::SerialiserDomaine(true, &lu, *f), 8);
  EXPECT_EQ(lu.Bits(), attendu);
}

}  // namespace DomaineTests
