#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/serialization/BaseComparer.h"
#include "platform/rtl/Units.h"

namespace ql {

enum class TypeEtatComparer : Byte { ecA, ecB };
QL_ENUM(TypeEtatComparer, ecA, ecB)

struct TypePaireComparer {
  Integer A = 0;
  Integer B = 0;
};
QL_RECORD(TypePaireComparer, A, B)

struct TypeSansAttributComparer {
  Integer A = 0;
};
QL_RECORD(TypeSansAttributComparer, A)

struct CardinalDistinctComparer {
  Cardinal Valeur = 0;
};
template <>
struct TypeInfoTrait<CardinalDistinctComparer> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t = detail::Ordinal<Cardinal>("CardinalDistinctComparer", TTypeKind::tkInteger);
      detail::RemplirGestion<CardinalDistinctComparer>(t);
      return t;
    }();
    return &info;
  }
};

}  // namespace ql

using namespace ql;

namespace BaseComparerTests {
namespace {

class TComparerPaireTest : public TComparerDecl {
  QL_COMPARER_DECL(TComparerPaireTest, TComparerDecl)

 public:
  static Integer ComparerPaires(const void* A, const void* B) {
    const auto* a = static_cast<const TypePaireComparer*>(A);
    const auto* b = static_cast<const TypePaireComparer*>(B);
    return TBaseComparer::ComparerInteger(&a->B, &b->B);
  }
  static TComparateur_ GetComparateur() { return &ComparerPaires; }
};

struct DemarrageComparateurs : ::testing::Environment {
  void SetUp() override {
    if (!UniteDemarree("BaseComparer")) BaseComparer::Initialiser();
    static const DefaultComparer attribut(TComparerPaireTest::ClassInfo());
    AttribuerType(TypeInfoOf<TypePaireComparer>(), &attribut);
  }
};
[[maybe_unused]] ::testing::Environment* const gDemarrage =
    ::testing::AddGlobalTestEnvironment(new DemarrageComparateurs);

// Two values side by side, for any comparer.
struct Paire {
  std::array<Byte, 16> A{}, B{};
  template <typename T>
  static Paire De(const T& a, const T& b) {
    static_assert(sizeof(T) <= 16);
    Paire p;
    std::memcpy(p.A.data(), &a, sizeof a);
    std::memcpy(p.B.data(), &b, sizeof b);
    return p;
  }
};

std::array<Byte, 16> ShortString(std::string_view ansi) {
  std::array<Byte, 16> s{};
  s[0] = static_cast<Byte>(ansi.size());
  std::memcpy(s.data() + 1, ansi.data(), ansi.size());
  return s;
}

}  // namespace

TEST(BaseComparer, StandardComparersByWidthAndSign) {
  using C = TBaseComparer;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* Nom;
    TComparateur_ Comparateur;
    Paire Valeurs;
    Integer Attendu;
  } cas[] = {
      {"byte unsigned", &C::ComparerByte, Paire::De<Byte>(200, 100), 1},
      {"ansi char unsigned", &C::ComparerAnsiChar, Paire::De<char>('\xE9', 'a'), 1},
      {"stored boolean byte", &C::ComparerBoolean, Paire::De(ByteBool::Brut(2), ByteBool(true)), 1},
      {"word unsigned", &C::ComparerWord, Paire::De<Word>(0x8000, 1), 1},
      {"char unsigned", &C::ComparerChar, Paire::De<Char>(u'é', u'z'), 1},
      {"integer signed", &C::ComparerInteger, Paire::De<Integer>(-1, 1), -1},
      {"longint signed", &C::ComparerLongInt, Paire::De<Integer>(-1, 1), -1},
      {"cardinal unsigned", &C::ComparerCardinal, Paire::De<Cardinal>(0x80000000u, 1), 1},
      {"int64 signed", &C::ComparerInt64, Paire::De<Int64>(-5, 3), -1},
      {"int64 high", &C::ComparerInt64, Paire::De<Int64>(Int64(1) << 40, 3), 1},
      {"double", &C::ComparerDouble, Paire::De(1.5, 2.5), -1},
      {"date", &C::ComparerDate, Paire::De(TDateTime(40000.75), TDateTime(40000.25)), 1},
      {"real same nan", &C::ComparerReal, Paire::De(nan, nan), 0},
      {"real zero signs", &C::ComparerReal, Paire::De(0.0, -0.0), 0},
      {"real ordered", &C::ComparerReal, Paire::De(1.0, 2.0), -1},
      {"month equal", &C::ComparerMois, Paire::De(EncodeDate(2011, 9, 30), EncodeDate(2011, 9, 1)), 0},
      {"month before", &C::ComparerMois, Paire::De(EncodeDate(2011, 9, 30), EncodeDate(2011, 10, 1)), -1},
      {"month next year", &C::ComparerMois, Paire::De(EncodeDate(2012, 1, 1), EncodeDate(2011, 12, 31)), 1},
      {"guid in memory order", &C::ComparerTGUID,
       Paire::De(QL_GUID("{00000002-0000-0000-0000-000000000000}"),
                 QL_GUID("{00000100-0000-0000-0000-000000000000}")),
       1},
      {"short string locale", &C::ComparerShortString, Paire{ShortString("\xE9t\xE9"), ShortString("f")}, -1},
      {"short string case", &C::ComparerShortString, Paire{ShortString("abc"), ShortString("ABC")}, -1},
      {"short text case", &C::ComparerShortTexte, Paire{ShortString("abc"), ShortString("ABC")}, 0},
      {"short text length", &C::ComparerShortTexte, Paire{ShortString("ab"), ShortString("abc")}, -1},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(k.Comparateur(k.Valeurs.A.data(), k.Valeurs.B.data()), k.Attendu) << k.Nom;
    EXPECT_EQ(k.Comparateur(k.Valeurs.B.data(), k.Valeurs.A.data()), -k.Attendu) << k.Nom;
    EXPECT_EQ(k.Comparateur(k.Valeurs.A.data(), k.Valeurs.A.data()), 0) << k.Nom;
  }
}

TEST(BaseComparer, StringsCompareByTheFrenchCollation) {
  const struct {
    const char16_t *A, *B;
    Integer AvecCasse, SansCasse;
  } cas[] = {
      {u"a", u"B", -1, -1},
      {u"été", u"f", -1, -1},  // ordinal order would put é after f
      {u"e", u"é", -1, -1},    // accents count in both
      {u"dupont", u"Dupont", -1, 0},
      {u"Zoé", u"Zoé", 0, 0},
  };
  for (const auto& k : cas) {
    const String a = k.A, b = k.B;
    EXPECT_EQ(TBaseComparer::ComparerString(&a, &b), k.AvecCasse) << StringToUtf8(a);
    EXPECT_EQ(TBaseComparer::ComparerTexte(&a, &b), k.SansCasse) << StringToUtf8(a);
  }
}

TEST(BaseComparer, ObjectsCompareByAddress) {
  TObject* objets[2] = {reinterpret_cast<TObject*>(0x1000), reinterpret_cast<TObject*>(0x2000)};
  EXPECT_EQ(TBaseComparer::ComparerTObject(&objets[0], &objets[1]), -1);
  EXPECT_EQ(TBaseComparer::ComparerTObject(&objets[1], &objets[0]), 1);
}

TEST(BaseComparer, RegistryByStartUpEntryAttributeKindAndSize) {
  using C = TBaseComparer;
  const struct {
    const char* Nom;
    PTypeInfo Type;
    TComparateur_ Attendu;
  } cas[] = {
      // Entered at start-up.
      {"Cardinal", TypeInfoOf<Cardinal>(), &C::ComparerCardinal},
      {"TDateTime", TypeInfoOf<TDateTime>(), &C::ComparerDate},
      {"Boolean", TypeInfoOf<bool>(), &C::ComparerBoolean},
      {"stored Boolean", TypeInfoOf<ByteBool>(), &C::ComparerBoolean},
      {"Integer", TypeInfoOf<Integer>(), &C::ComparerInteger},
      {"Double", TypeInfoOf<Double>(), &C::ComparerReal},
      {"Word", TypeInfoOf<Word>(), &C::ComparerWord},
      {"Char", TypeInfoOf<Char>(), &C::ComparerChar},
      {"AnsiChar", TypeInfoOf<char>(), &C::ComparerAnsiChar},
      {"Int64", TypeInfoOf<Int64>(), &C::ComparerInt64},
      {"TGUID", TypeInfoOf<TGUID>(), &C::ComparerTGUID},
      // By the attribute.
      {"attribute", TypeInfoOf<TypePaireComparer>(), &TComparerPaireTest::ComparerPaires},
      // By kind and size.
      {"Byte", TypeInfoOf<Byte>(), &C::ComparerByte},
      {"ShortInt", TypeInfoOf<ShortInt>(), &C::ComparerByte},
      {"SmallInt", TypeInfoOf<SmallInt>(), &C::ComparerWord},
      {"distinct 32-bit", TypeInfoOf<CardinalDistinctComparer>(), &C::ComparerInteger},
      {"enumeration", TypeInfoOf<TypeEtatComparer>(), &C::ComparerByte},
      {"small set", TypeInfoOf<SetOf<TypeEtatComparer, 0, 1>>(), &C::ComparerByte},
      {"string", TypeInfoOf<String>(), &C::ComparerTexte},
      {"wide set", TypeInfoOf<SetOf<Byte, 1, 52>>(), nullptr},
      {"Single", TypeInfoOf<Single>(), nullptr},
      {"Extended", TypeInfoOf<Extended>(), nullptr},
      {"UInt64", TypeInfoOf<UInt64>(), nullptr},
      {"class reference", TypeInfoOf<TClass>(), nullptr},
      {"record", TypeInfoOf<TypeSansAttributComparer>(), nullptr},
      {"dynamic array", TypeInfoOf<std::vector<Integer>>(), nullptr},
      {"no type information", nullptr, nullptr},
  };
  for (const auto& k : cas) {
    const Integer taille = k.Type ? k.Type->Size : -1;
    EXPECT_EQ(BaseComparer::GetComparateurType(k.Type, taille), k.Attendu) << k.Nom;
    // Asked again, the cached entry answers.
    EXPECT_EQ(BaseComparer::GetComparateurType(k.Type, taille), k.Attendu) << k.Nom;
  }
}

namespace {
Integer gCalculs = 0;
struct TRegistreTest : TSingletonInfosGlobales<Integer, TRegistreTest> {
  static Integer CalculerInfo(PTypeInfo ATypeInfo, Integer ASize) {
    ++gCalculs;
    return ATypeInfo == TypeInfoOf<Byte>() ? 0 : ASize;
  }
};
}  // namespace

TEST(SingletonInfos, ComputesOnceEntriesWinAndWorksBeforeCreation) {
  gCalculs = 0;
  EXPECT_FALSE(TRegistreTest::RegistreCree());
  EXPECT_EQ(TRegistreTest::GetInfo(TypeInfoOf<Word>(), 2), 2);
  EXPECT_EQ(TRegistreTest::GetInfo(TypeInfoOf<Word>(), 2), 2);
  EXPECT_EQ(gCalculs, 2);  // no registry yet: nothing kept

  TRegistreTest::CreerRegistre();
  TRegistreTest::DefinirInfo(TypeInfoOf<Integer>(), 99);
  gCalculs = 0;
  EXPECT_EQ(TRegistreTest::GetInfo(TypeInfoOf<Integer>(), 4), 99);
  EXPECT_EQ(TRegistreTest::GetInfo(TypeInfoOf<Byte>(), 1), 0);
  EXPECT_EQ(TRegistreTest::GetInfo(TypeInfoOf<Byte>(), 7), 0);  // the key is the type alone
  EXPECT_EQ(gCalculs, 1);                                       // a null result is kept too
  TRegistreTest::LibererRegistre();
  EXPECT_FALSE(TRegistreTest::RegistreCree());
}

}  // namespace BaseComparerTests
