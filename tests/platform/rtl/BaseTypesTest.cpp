#include <gtest/gtest.h>

#include "platform/rtl/Delegate.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

using namespace ql;

TEST(Guid, ParsesAndPrintsInMemoryOrder) {
  constexpr TGUID g = QL_GUID("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  static_assert(g.D1 == 0x9F05F894u && g.D2 == 0x1D75 && g.D3 == 0x4419 && g.D4[0] == 0x92);
  EXPECT_EQ(GUIDToString(g), u"{9F05F894-1D75-4419-9290-49726A62FAA8}");
  const auto o = g.Octets();
  const Byte attendu[16] = {0x94, 0xF8, 0x05, 0x9F, 0x75, 0x1D, 0x19, 0x44,
                            0x92, 0x90, 0x49, 0x72, 0x6A, 0x62, 0xFA, 0xA8};
  EXPECT_TRUE(std::equal(o.begin(), o.end(), attendu));
  EXPECT_EQ(TGUID::DepuisOctets(attendu), g);
  EXPECT_THROW(StringToGUID(u"{9F05F894-1D75}"), EConvertError);
  EXPECT_NE(TGUID::Nouveau(), TGUID::Nouveau());
}

TEST(String, ConvertsAtTheEdges) {
  const String s = u"Élève à l'œuvre";
  EXPECT_EQ(Utf8ToString(StringToUtf8(s)), s);
  EXPECT_EQ(StringToCodePage(u"é", CodePage::Windows1252), "\xE9");
  EXPECT_EQ(StringToCodePage(u"é", CodePage::Cp850), "\x82");
  EXPECT_EQ(CodePageToString("\x82", CodePage::Cp850), u"é");
  EXPECT_EQ(StringToCodePage(u"\u4E2D", CodePage::Windows1252), "?");
  EXPECT_EQ(UpperCase(u"abcé"), u"ABCé");
  EXPECT_EQ(AnsiUpperCase(u"abcé"), u"ABCÉ");
  // One character to one: the length never changes, outside the basic plane too.
  EXPECT_EQ(AnsiUpperCase(u"straße ŉ ﬁ œ"), u"STRAßE ŉ ﬁ Œ");
  EXPECT_EQ(AnsiLowerCase(u"İSTANBUL \U00010400"), u"istanbul \U00010428");
  EXPECT_EQ(Copy(u"abcdef", 2, 3), u"bcd");
  EXPECT_EQ(Copy(u"abc", 5, 1), u"");
  EXPECT_EQ(Pos(u"cd", u"abcdcd"), 3);
  EXPECT_EQ(Pos(u"cd", u"abcdcd", 4), 5);
  EXPECT_EQ(Trim(u"  a b \t"), u"a b");
  EXPECT_EQ(StringReplace(u"aXbxc", u"x", u"-", ReplaceFlags::AllIgnoreCase), u"a-b-c");
  EXPECT_EQ(StringReplace(u"aXbxc", u"x", u"-", ReplaceFlags::None), u"aXb-c");
}

TEST(String, FrenchCollation) {
  EXPECT_LT(AnsiCompareText(u"élève", u"Etre"), 0);  // e-acute sorts with e, not after z
  EXPECT_EQ(AnsiCompareText(u"ELEVE", u"eleve"), 0);
  EXPECT_NE(AnsiCompareText(u"élève", u"eleve"), 0);
  EXPECT_LT(CompareText(u"abc", u"ABD"), 0);
}

enum class Jour : Byte { Lundi = 1, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche };

TEST(SetOf, LayoutAndOperations) {
  using Jours = SetOf<Jour, 1, 7>;
  static_assert(Jours::Taille == 1);
  static_assert(SetOf<Jour, 0, 52>::Taille == 7);
  static_assert(SetOf<Jour, 9, 17>::Taille == 2);
  Jours s{Jour::Lundi, Jour::Mercredi};
  EXPECT_EQ(s.Octets()[0], 0b1010);
  EXPECT_TRUE(s.Contains(Jour::Mercredi));
  EXPECT_FALSE(s.Contains(Jour::Mardi));
  EXPECT_EQ((s + Jours{Jour::Mardi}).Count(), 3);
  EXPECT_TRUE(Jours{Jour::Lundi} <= s);
  EXPECT_FALSE(s <= Jours{Jour::Lundi});
  EXPECT_TRUE((s - s).Empty());
}

namespace {
struct Cible {
  int n = 0;
  void Ajouter(int v) { n += v; }
  void Autre(int v) { n -= v; }
};
void Libre(int) {}
}  // namespace

TEST(Delegate, ComparesByObjectAndMethod) {
  Cible a, b;
  Delegate<void(int)> d1(&a, &Cible::Ajouter), d2(&a, &Cible::Ajouter), d3(&b, &Cible::Ajouter),
      d4(&a, &Cible::Autre), f(&Libre);
  EXPECT_EQ(d1, d2);
  EXPECT_FALSE(d1 == d3);
  EXPECT_FALSE(d1 == d4);
  EXPECT_FALSE(d1 == f);
  d1(5);
  d4(2);
  EXPECT_EQ(a.n, 3);
  EXPECT_FALSE(Delegate<void(int)>());
}

TEST(Exception, RaisesAgainByDynamicType) {
  std::unique_ptr<Exception> e = EConvertError(u"mauvais").Cloner();
  EXPECT_EQ(e->ClassName(), u"EConvertError");
  EXPECT_TRUE(e->InheritsFrom(Exception::ClassInfo()));
  EXPECT_FALSE(e->InheritsFrom(EListError::ClassInfo()));
  EXPECT_THROW(e->Lever(), EConvertError);
  try {
    EReadError(u"Erreur de lecture du flux").Lever();
  } catch (const std::exception& x) {
    EXPECT_EQ(MessageException(x), u"Erreur de lecture du flux");
    EXPECT_STREQ(x.what(), "Erreur de lecture du flux");
  }
}
