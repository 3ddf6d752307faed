#include "foundation/values/CustomMethodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/values/MethodesBooleen.h"
#include "foundation/values/MethodesCardinal.h"
#include "foundation/values/MethodesDateTime.h"
#include "foundation/values/MethodesInt64.h"
#include "foundation/values/MethodesInteger.h"
#include "foundation/values/MethodesInterface.h"
#include "foundation/values/MethodesObject.h"
#include "foundation/values/MethodesReal.h"
#include "foundation/values/MethodesSingle.h"
#include "foundation/values/MethodesString.h"
#include "foundation/values/ParametreDomaine.h"
#include "foundation/core/Trace.h"
#include "foundation/serialization/BinaryFormatter.h"

using namespace ql;

namespace CustomMethodesTests {
namespace {

using Octets = std::vector<Byte>;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
  IFormatter* Relire() {
    Flux.SetPosition(0);
    return Formateur.get();
  }
};

TypeDomaine Semaines(std::initializer_list<Integer> semaines) {
  TypeDomaine d;
  for (Integer s : semaines) d.Inclure(s);
  return d;
}

}  // namespace

TEST(CustomMethodes, ComparisonsFollowEachMemberAndModeOneReverses) {
  struct Cas {
    const char* Nom;
    Integer Resultat;
    Integer Descendant;
  };
  const Cas cas[] = {
      {"booleans", TMethodesBooleen::Comparer(false, true, nullptr, 0),
       TMethodesBooleen::Comparer(false, true, nullptr, 1)},
      {"cardinals are unsigned", TMethodesCardinal::Comparer(0xFFFFFFFFu, 1u, nullptr, 0),
       TMethodesCardinal::Comparer(0xFFFFFFFFu, 1u, nullptr, 1)},
      {"integers are signed", TMethodesInteger::Comparer(-1, 1, nullptr, 0),
       TMethodesInteger::Comparer(-1, 1, nullptr, 1)},
      {"int64", TMethodesInt64::Comparer(Int64{1} << 40, 5, nullptr, 0),
       TMethodesInt64::Comparer(Int64{1} << 40, 5, nullptr, 1)},
      {"reals", TMethodesReal::Comparer(1.5, 2.5, nullptr, 0),
       TMethodesReal::Comparer(1.5, 2.5, nullptr, 1)},
      {"singles", TMethodesSingle::Comparer(3.0f, 2.0f, nullptr, 0),
       TMethodesSingle::Comparer(3.0f, 2.0f, nullptr, 1)},
      {"dates", TMethodesDateTime::Comparer(TDateTime(45000.5), TDateTime(45000.25), nullptr, 0),
       TMethodesDateTime::Comparer(TDateTime(45000.5), TDateTime(45000.25), nullptr, 1)},
      {"strings ignore case", TMethodesString::Comparer(u"abc", u"ABC", nullptr, 0),
       TMethodesString::Comparer(u"abc", u"ABC", nullptr, 1)},
      {"strings", TMethodesString::Comparer(u"abc", u"abd", nullptr, 0),
       TMethodesString::Comparer(u"abc", u"abd", nullptr, 1)},
      // The domain with the larger image comes first.
      {"domains", TMethodesValeurDomaine::Comparer(Semaines({5}), Semaines({2}), nullptr, 0),
       TMethodesValeurDomaine::Comparer(Semaines({5}), Semaines({2}), nullptr, 1)},
      {"other modes leave the order", TMethodesInteger::Comparer(1, 2, nullptr, 2),
       TMethodesInteger::Comparer(1, 2, nullptr, -1)},
  };
  const Integer attendus[][2] = {{-1, 1}, {1, -1}, {-1, 1}, {1, -1}, {-1, 1}, {1, -1},
                                 {1, -1}, {0, 0},  {-1, 1}, {-1, 1}, {-1, -1}};
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    EXPECT_EQ(cas[i].Resultat, attendus[i][0]) << cas[i].Nom;
    EXPECT_EQ(cas[i].Descendant, attendus[i][1]) << cas[i].Nom;
  }
  EXPECT_EQ(TMethodesReal::Comparer(2.0, 2.0, nullptr, 0), 0);
}

TEST(CustomMethodes, EmptyValuesAndNullValuesDiffer) {
  TDateTime d(45000.0);
  TMethodesDateTime::Vider(d, false);
  EXPECT_EQ(d.Valeur, 0.0);
  EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(d));
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(TDateTime(NaN)));

  Double r = 4.0;
  TMethodesReal::Vider(r, false);
  EXPECT_EQ(r, 0.0);
  EXPECT_FALSE(TMethodesReal::EstValeurNulle(r));
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(NaN));
  EXPECT_TRUE(TMethodesSingle::EstValeurNulle(std::numeric_limits<Single>::quiet_NaN()));

  bool b = true;
  TMethodesBooleen::Vider(b, false);
  EXPECT_FALSE(b);
  EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));

  String s = u"x";
  TMethodesString::Vider(s, false);
  EXPECT_TRUE(s.empty());
  EXPECT_TRUE(TMethodesString::EstValeurNulle(s));

  TypeDomaine dom = Semaines({3});
  EXPECT_FALSE(TMethodesValeurDomaine::EstValeurNulle(dom));
  TMethodesValeurDomaine::Vider(dom, false);
  EXPECT_TRUE(TMethodesValeurDomaine::EstValeurNulle(dom));
  // Weeks outside 1 to 52 do not count.
  EXPECT_TRUE(TMethodesValeurDomaine::EstValeurNulle(TypeDomaine::DepuisBits(1)));

  IPtr<IInterface> i;
  EXPECT_TRUE(TMethodesInterface::EstValeurNulle(i));
  TObject* o = nullptr;
  EXPECT_TRUE(TMethodesObject::EstValeurNulle(o));
}

TEST(CustomMethodes, ValuesHaveTheirBinaryForms) {
  struct Cas {
    const char* Nom;
    std::function<void(IFormatter*)> Ecrire;
    Octets Attendu;
  };
  const Cas cas[] = {
      {"boolean", [](IFormatter* f) { TMethodesBooleen::Serialiser(true, f, nullptr); }, {0x01}},
      {"cardinal",
       [](IFormatter* f) { TMethodesCardinal::Serialiser(0x01020304u, f, nullptr); },
       {0x04, 0x03, 0x02, 0x01}},
      {"integer", [](IFormatter* f) { TMethodesInteger::Serialiser(-2, f, nullptr); },
       {0xFE, 0xFF, 0xFF, 0xFF}},
      {"int64", [](IFormatter* f) { TMethodesInt64::Serialiser(0x0102030405060708, f, nullptr); },
       {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
      {"real", [](IFormatter* f) { TMethodesReal::Serialiser(1.5, f, nullptr); },
       {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {"single widened", [](IFormatter* f) { TMethodesSingle::Serialiser(1.5f, f, nullptr); },
       {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
      {"date", [](IFormatter* f) { TMethodesDateTime::Serialiser(TDateTime(2.0), f, nullptr); },
       {0, 0, 0, 0, 0, 0, 0x00, 0x40}},
      {"string", [](IFormatter* f) { TMethodesString::Serialiser(u"é", f, nullptr); },
       {0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}},
      {"domain", [](IFormatter* f) { TMethodesValeurDomaine::Serialiser(Semaines({1, 9}), f, nullptr); },
       {0x02, 0x02, 0, 0, 0, 0, 0, 0}},
      {"nil interface",
       [](IFormatter* f) { TMethodesInterface::Serialiser(IPtr<IInterface>(), f, nullptr); },
       {0x03, 0x00, 0x00, 0x00, 'N', 'I', 'L'}},
  };
  for (const Cas& c : cas) {
    Banc b;
    c.Ecrire(b.Formateur.get());
    EXPECT_EQ(b.Ecrits(), c.Attendu) << c.Nom;
  }
}

TEST(CustomMethodes, ValuesReadBack) {
  Banc b;
  IFormatter* f = b.Formateur.get();
  TMethodesBooleen::Serialiser(true, f, nullptr);
  TMethodesCardinal::Serialiser(0xFFFFFFFEu, f, nullptr);
  TMethodesDateTime::Serialiser(TDateTime(45000.75), f, nullptr);
  TMethodesInt64::Serialiser(-5, f, nullptr);
  TMethodesInteger::Serialiser(-7, f, nullptr);
  TMethodesReal::Serialiser(0.1, f, nullptr);
  TMethodesSingle::Serialiser(0.1f, f, nullptr);
  TMethodesString::Serialiser(u"Élève", f, nullptr);
  TMethodesValeurDomaine::Serialiser(Semaines({1, 52}), f, nullptr);
  EXPECT_EQ(b.Flux.GetSize(), 1 + 4 + 8 + 8 + 4 + 8 + 8 + (4 + 7) + 8);

  f = b.Relire();
  EXPECT_TRUE(TMethodesBooleen::Deserialiser(f, nullptr));
  EXPECT_EQ(TMethodesCardinal::Deserialiser(f, nullptr), 0xFFFFFFFEu);
  EXPECT_EQ(TMethodesDateTime::Deserialiser(f, nullptr).Valeur, 45000.75);
  EXPECT_EQ(TMethodesInt64::Deserialiser(f, nullptr), -5);
  EXPECT_EQ(TMethodesInteger::Deserialiser(f, nullptr), -7);
  EXPECT_EQ(TMethodesReal::Deserialiser(f, nullptr), 0.1);
  EXPECT_EQ(TMethodesSingle::Deserialiser(f, nullptr), 0.1f);
  EXPECT_EQ(TMethodesString::Deserialiser(f, nullptr), u"Élève");
  EXPECT_TRUE(TMethodesValeurDomaine::Deserialiser(f, nullptr) == Semaines({1, 52}));
}

TEST(CustomMethodes, TracesAreADataParagraphWithTheValue) {
  struct Cas {
    std::function<String(TCustomTraceur*)> Tracer;
    String Attendu;
  };
  const Cas cas[] = {
      {[](TCustomTraceur* t) { return TMethodesBooleen::Tracer(false, true, t); },
       u"BOOLEAN\r\n  Valeur = FALSE\r\n"},
      {[](TCustomTraceur* t) { return TMethodesCardinal::Tracer(4000000000u, true, t); },
       u"CARDINAL\r\n  Valeur = 4000000000\r\n"},
      {[](TCustomTraceur* t) { return TMethodesInteger::Tracer(-12, true, t); },
       u"INTEGER\r\n  Valeur = -12\r\n"},
      {[](TCustomTraceur* t) { return TMethodesInt64::Tracer(Int64{1} << 40, true, t); },
       u"INT64\r\n  Valeur = 1099511627776\r\n"},
      {[](TCustomTraceur* t) { return TMethodesReal::Tracer(2.5, true, t); },
       u"REAL\r\n  Valeur = 2,5\r\n"},
      {[](TCustomTraceur* t) { return TMethodesSingle::Tracer(0.5f, true, t); },
       u"SINGLE\r\n  Valeur = 0,5\r\n"},
      {[](TCustomTraceur* t) { return TMethodesString::Tracer(u"abc", true, t); },
       u"STRING\r\n  Valeur = abc\r\n"},
      {[](TCustomTraceur* t) {
         return TMethodesValeurDomaine::Tracer(Semaines({1, 2, 3, 7}), true, t);
       },
       u"TypeDomaine\r\n  Valeur = [1..3,7]\r\n"},
      {[](TCustomTraceur* t) { return TMethodesInterface::Tracer(IPtr<IInterface>(), true, t); },
       u"IINTERFACE\r\n  Valeur = $00000000\r\n  NIL\r\n"},
      {[](TCustomTraceur* t) { return TMethodesObject::Tracer(nullptr, true, t); },
       u"TOBJECT\r\n  Valeur = $00000000\r\n  NIL\r\n"},
  };
  for (const Cas& c : cas) {
    TTraceurTexte traceur;
    EXPECT_EQ(c.Tracer(&traceur), c.Attendu);
    EXPECT_EQ(traceur.GetIndentation(), 0);
  }
}

namespace {
class TEssaiNonTracable : public TObjetInterfacable {
 public:
  TEssaiNonTracable() : TObjetInterfacable(false) {}
};
class TEssaiTracable : public TCustomTracable {
  QL_CLASS(TEssaiTracable, TCustomTracable)
};
}  // namespace

TEST(CustomMethodes, ReferencesTraceTheirTargetWhenItIsTraceable) {
  auto nonTracable = CreerPossede<TEssaiNonTracable>();
  auto tracable = CreerPossede<TEssaiTracable>();
  TTraceurTexte traceur;
  const String t1 = TMethodesInterface::Tracer(IPtr<IInterface>(nonTracable.get()), true, &traceur);
  EXPECT_EQ(t1.substr(0, 21), u"IINTERFACE\r\n  Valeur ");
  EXPECT_NE(t1.find(u"  Interface non traçable\r\n"), String::npos);
  const String t2 = TMethodesObject::Tracer(nonTracable.get(), true, &traceur);
  EXPECT_NE(t2.find(u"  Objet non traçable\r\n"), String::npos);
  const String t3 = TMethodesObject::Tracer(tracable.get(), true, &traceur);
  EXPECT_NE(t3.find(u"  TEssaiTracable\r\n"), String::npos);
  // An object without interfaces is neither nil nor traceable.
  TObject simple;
  const String t4 = TMethodesObject::Tracer(&simple, true, &traceur);
  EXPECT_NE(t4.find(u"Objet non traçable"), String::npos);
  EXPECT_EQ(t4.find(u"NIL"), String::npos);
}

TEST(CustomMethodes, MetadataIsDeclaredUnderItsNamesAndAliases) {
  struct Cas {
    IPtr<IMetaInfo> Meta;
    const char16_t* Nom;
    std::vector<const char16_t*> Alias;
  };
  const Cas cas[] = {
      {TMethodesBooleen::DeclarerMetaInfo(), u"BOOLEAN", {}},
      {TMethodesCardinal::DeclarerMetaInfo(), u"CARDINAL", {u"LONGWORD", u"LONGCARD", u"UINT32"}},
      {TMethodesDateTime::DeclarerMetaInfo(), u"TDateTime", {u"TDATETIME"}},
      {TMethodesInt64::DeclarerMetaInfo(), u"INT64", {}},
      {TMethodesInteger::DeclarerMetaInfo(), u"INTEGER", {u"LONGINT"}},
      {TMethodesReal::DeclarerMetaInfo(), u"REAL", {u"DOUBLE"}},
      {TMethodesSingle::DeclarerMetaInfo(), u"SINGLE", {}},
      {TMethodesString::DeclarerMetaInfo(), u"STRING", {}},
      {TMethodesValeurDomaine::DeclarerMetaInfo(), u"TypeDomaine", {u"TYPEDOMAINE"}},
      {TMethodesInterface::DeclarerMetaInfo(), u"IINTERFACE", {}},
      {TMethodesObject::DeclarerMetaInfo(), u"TOBJECT", {}},
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(c.Meta) << StringToUtf8(String(c.Nom));
    EXPECT_EQ(c.Meta->GetNom(), c.Nom);
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(c.Nom) == c.Meta) << StringToUtf8(String(c.Nom));
    for (const char16_t* alias : c.Alias)
      EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(alias) == c.Meta) << StringToUtf8(String(alias));
  }
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(TMethodesInteger::DeclarerMetaInfo().get()),
            QL_GUID("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}"));
  EXPECT_TRUE(TMethodesObject::DeclarerMetaInfo() ==
              IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(TObject::ClassInfo()).get()));
}

namespace {
struct TEssaiSuivi : TObject {
  explicit TEssaiSuivi(bool* detruit) : Detruit(detruit) {}
  ~TEssaiSuivi() override { *Detruit = true; }
  bool* Detruit;
};
}  // namespace

TEST(CustomMethodes, EmptyingAnObjectFreesItOnlyWhenAsked) {
  bool detruit = false;
  TObject* o = Construire<TEssaiSuivi>(&detruit);
  TObject* copie = o;
  TMethodesObject::Vider(copie, false);
  EXPECT_EQ(copie, nullptr);
  EXPECT_FALSE(detruit);
  TMethodesObject::Vider(o, true);
  EXPECT_EQ(o, nullptr);
  EXPECT_TRUE(detruit);
}

}  // namespace CustomMethodesTests
