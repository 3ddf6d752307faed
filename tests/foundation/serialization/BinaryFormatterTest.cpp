#include "foundation/serialization/BinaryFormatter.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace {

using Octets = std::vector<Byte>;

Octets Contenu(TMemoryStream& flux) {
  return Octets(flux.Memory(), flux.Memory() + flux.GetSize());
}

// A formatter over its own memory stream; the stream is rewound for reading.
template <typename F = TBinaryFormatter>
struct Banc {
  TMemoryStream Flux;
  F* Formateur;
  IPtr<IBinaryFormatter> Tenu;
  explicit Banc(bool lever = true)
      : Formateur(Construire<F>(TEncoding::UTF8(), lever, &Flux, false)), Tenu(Formateur) {}
  explicit Banc(const Octets& contenu, bool lever = true) : Banc(lever) {
    Flux.Write(contenu.data(), static_cast<Int64>(contenu.size()));
    Flux.SetPosition(0);
  }
  F* operator->() { return Formateur; }
  Octets Ecrits() { return Contenu(Flux); }
};

enum class TroisValeurs : Byte { tvUn, tvDeux, tvTrois };
enum class EnumMot : Word { emA, emB };
}  // namespace

namespace ql {
QL_ENUM(TroisValeurs, tvUn, tvDeux, tvTrois)
QL_ENUM(EnumMot, emA, emB)
}  // namespace ql

// ---- Golden bytes of the simple values ----

struct CasOctets {
  const char* Nom;
  std::function<Integer(TBinaryFormatter&)> Ecrire;
  Octets Attendu;
};

TEST(BinaryFormatter, SimpleValuesHaveTheirLittleEndianBytes) {
  const TGUID guid = QL_GUID("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  const std::vector<CasOctets> cas = {
      {"Boolean true", [](auto& f) { return f.EcrireBoolean(true); }, {0x01}},
      {"Boolean false", [](auto& f) { return f.EcrireBoolean(false); }, {0x00}},
      {"Char", [](auto& f) { return f.EcrireChar(u'é'); }, {0xE9, 0x00}},
      {"ShortInt", [](auto& f) { return f.EcrireShortInt(-2); }, {0xFE}},
      {"Byte", [](auto& f) { return f.EcrireByte(0xAB); }, {0xAB}},
      {"SmallInt", [](auto& f) { return f.EcrireSmallInt(-2); }, {0xFE, 0xFF}},
      {"Word", [](auto& f) { return f.EcrireWord(0x1234); }, {0x34, 0x12}},
      {"LongInt", [](auto& f) { return f.EcrireLongInt(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
      {"Integer -2", [](auto& f) { return f.EcrireInteger(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
      {"LongWord", [](auto& f) { return f.EcrireLongWord(0x80000001u); }, {0x01, 0, 0, 0x80}},
      {"Cardinal", [](auto& f) { return f.EcrireCardinal(7); }, {0x07, 0, 0, 0}},
      {"Int64",
       [](auto& f) { return f.EcrireInt64(-2); },
       {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"Single 1.0", [](auto& f) { return f.EcrireSingle(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
      {"Double 1.0",
       [](auto& f) { return f.EcrireDouble(1.0); },
       {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"Real -2.5",
       [](auto& f) { return f.EcrireReal(-2.5); },
       {0, 0, 0, 0, 0, 0, 0x04, 0xC0}},
      {"DateTime 2.5",
       [](auto& f) { return f.EcrireDateTime(TDateTime(2.5)); },
       {0, 0, 0, 0, 0, 0, 0x04, 0x40}},
      {"Extended 1.0",
       [](auto& f) { return f.EcrireExtended(1.0L); },
       {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {"Extended -2.5",
       [](auto& f) { return f.EcrireExtended(-2.5L); },
       {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
      {"String abc",
       [](auto& f) { return f.EcrireString(u"abc"); },
       {0x03, 0, 0, 0, 0x61, 0x62, 0x63}},
      {"String é", [](auto& f) { return f.EcrireString(u"é"); }, {0x02, 0, 0, 0, 0xC3, 0xA9}},
      {"Empty string", [](auto& f) { return f.EcrireString(u""); }, {0, 0, 0, 0}},
      {"GUID",
       [&](auto& f) { return f.EcrireGUID(guid); },
       {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE,
        0xFF}},
      {"Raw bytes",
       [](auto& f) {
         const Byte b[] = {9, 8, 7};
         return f.EcrireOctets(b, 3);
       },
       {9, 8, 7}},
      {"Null class", [](auto& f) { return f.EcrireClasse(nullptr); }, {3, 0, 0, 0, 'N', 'I', 'L'}},
      {"Block marks",
       [](auto& f) {
         return f.DebuterEcritureBloc(u"Bloc") + f.TerminerEcritureBloc() +
                f.DebuterLectureBloc(u"Bloc") + f.TerminerLectureBloc();
       },
       {}},
  };
  for (const auto& c : cas) {
    Banc b;
    const Integer r = c.Ecrire(*b.Formateur);
    EXPECT_EQ(b.Ecrits(), c.Attendu) << c.Nom;
    EXPECT_EQ(r, static_cast<Integer>(c.Attendu.size())) << c.Nom;
  }
}

TEST(BinaryFormatter, SimpleValuesReadBack) {
  Banc e;
  e->EcrireBoolean(true);
  e->EcrireChar(u'\u20AC');
  e->EcrireShortInt(-128);
  e->EcrireSmallInt(-32768);
  e->EcrireLongInt(std::numeric_limits<Integer>::min());
  e->EcrireInt64(std::numeric_limits<Int64>::min() + 1);
  e->EcrireByte(255);
  e->EcrireWord(65535);
  e->EcrireLongWord(0xFFFFFFFEu);
  e->EcrireSingle(-0.15625f);
  e->EcrireDouble(0.1);
  e->EcrireExtended(-1.0L / 3);
  e->EcrireDateTime(TDateTime(45000.75));
  e->EcrireString(u"Élève ☃ 𝄞");
  e->EcrireGUID(QL_GUID("{9F05F894-1D75-4419-9290-49726A62FAA8}"));

  Banc l(e.Ecrits());
  ByteBool b;
  Char c = 0;
  ShortInt si = 0;
  SmallInt sm = 0;
  Integer li = 0;
  Int64 i64 = 0;
  Byte by = 0;
  Word w = 0;
  Cardinal lw = 0;
  Single s = 0;
  Double d = 0;
  Extended x = 0;
  TDateTime dt;
  String str;
  TGUID g;
  EXPECT_EQ(l->LireBoolean(b), 1);
  EXPECT_EQ(l->LireChar(c), 2);
  EXPECT_EQ(l->LireShortInt(si), 1);
  EXPECT_EQ(l->LireSmallInt(sm), 2);
  EXPECT_EQ(l->LireLongInt(li), 4);
  EXPECT_EQ(l->LireInt64(i64), 8);
  EXPECT_EQ(l->LireByte(by), 1);
  EXPECT_EQ(l->LireWord(w), 2);
  EXPECT_EQ(l->LireLongWord(lw), 4);
  EXPECT_EQ(l->LireSingle(s), 4);
  EXPECT_EQ(l->LireDouble(d), 8);
  EXPECT_EQ(l->LireExtended(x), 10);
  EXPECT_EQ(l->LireDateTime(dt), 8);
  EXPECT_EQ(l->LireString(str), 4 + 16);
  EXPECT_EQ(l->LireGUID(g), 16);
  EXPECT_EQ(b, ByteBool(true));
  EXPECT_EQ(c, u'\u20AC');
  EXPECT_EQ(si, -128);
  EXPECT_EQ(sm, -32768);
  EXPECT_EQ(li, std::numeric_limits<Integer>::min());
  EXPECT_EQ(i64, std::numeric_limits<Int64>::min() + 1);
  EXPECT_EQ(by, 255);
  EXPECT_EQ(w, 65535);
  EXPECT_EQ(lw, 0xFFFFFFFEu);
  EXPECT_EQ(s, -0.15625f);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(x, -1.0L / 3);
  EXPECT_EQ(dt, TDateTime(45000.75));
  EXPECT_EQ(str, u"Élève ☃ 𝄞");
  EXPECT_EQ(g, QL_GUID("{9F05F894-1D75-4419-9290-49726A62FAA8}"));
  EXPECT_EQ(l.Flux.GetPosition(), l.Flux.GetSize());
}

TEST(BinaryFormatter, StoredBooleanByteIsKept) {
  Banc l(Octets{0x02});
  ByteBool b;
  EXPECT_EQ(l->LireBoolean(b), 1);
  EXPECT_EQ(b.Valeur, 2);
  Banc e;
  e->EcrireBoolean(b);
  EXPECT_EQ(e.Ecrits(), Octets{0x02});
}

TEST(BinaryFormatter, StringsUseTheFormattersEncoding) {
  Banc e;
  e->SetEncoding(TEncoding::ANSI());
  EXPECT_EQ(e->EcrireString(u"é€"), 6);
  EXPECT_EQ(e.Ecrits(), (Octets{2, 0, 0, 0, 0xE9, 0x80}));
  Banc l(e.Ecrits());
  l->SetEncoding(TEncoding::ANSI());
  String s;
  l->LireString(s);
  EXPECT_EQ(s, u"é€");
}

// ---- The 80-bit extended image ----

TEST(BinaryFormatter, ExtendedImageIsThe80BitFormat) {
  struct Cas {
    Extended Valeur;
    Octets Image;
  };
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const std::vector<Cas> cas = {
      {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {-0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {2.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40}},
      {0.5L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}},
      {3.0L, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40}},
      {inf, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
      {-inf, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}},
  };
  for (const auto& c : cas) {
    const auto image = BinaryFormatter::EncoderExtended(c.Valeur);
    EXPECT_EQ(Octets(image.begin(), image.end()), c.Image) << static_cast<double>(c.Valeur);
    const Extended relu = BinaryFormatter::DecoderExtended(c.Image.data());
    EXPECT_EQ(relu, c.Valeur);
    EXPECT_EQ(std::signbit(relu), std::signbit(c.Valeur));
  }
  const auto nan = BinaryFormatter::EncoderExtended(std::numeric_limits<Extended>::quiet_NaN());
  EXPECT_EQ(nan[9] & 0x7F, 0x7F);
  EXPECT_EQ(nan[8], 0xFF);
  EXPECT_TRUE(std::isnan(BinaryFormatter::DecoderExtended(nan.data())));
}

TEST(BinaryFormatter, ExtendedImageMatchesTheMachineWhereLongDoubleIsX87) {
  if constexpr (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the x87 format here";
  const Extended valeurs[] = {1.0L / 3, -123456789.125L, LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN,
                              LDBL_MIN / 3, 1e-4940L, 6.02214076e23L};
  for (const Extended v : valeurs) {
    Byte memoire[sizeof(Extended)] = {};
    std::memcpy(memoire, &v, sizeof v);
    const auto image = BinaryFormatter::EncoderExtended(v);
    EXPECT_EQ(Octets(image.begin(), image.end()), Octets(memoire, memoire + 10))
        << static_cast<double>(v);
    EXPECT_EQ(BinaryFormatter::DecoderExtended(image.data()), v);
  }
}

// ---- Failures and the raise-errors flag ----

TEST(BinaryFormatter, ShortReadRaisesOrAnswersMinusOne) {
  {
    Banc l(Octets{1, 2});
    Integer v = 0;
    try {
      l->LireLongInt(v);
      FAIL();
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
    }
  }
  Banc l(Octets{1, 2}, false);
  Integer i = 77;
  Cardinal c = 78;
  Double d = 79;
  EXPECT_EQ(l->LireInteger(i), -1);
  l.Flux.SetPosition(0);
  EXPECT_EQ(l->LireCardinal(c), -1);
  l.Flux.SetPosition(0);
  EXPECT_EQ(l->LireReal(d), -1);
  EXPECT_EQ(i, 77);
  EXPECT_EQ(c, 78u);
  EXPECT_EQ(d, 79);
}

namespace BinaryFormatterTests {
namespace {
// A stream that accepts only a few bytes.
class TFluxPlein : public TStream {
 public:
  explicit TFluxPlein(Int64 capacite) : FCapacite(capacite) {}
  Int64 Read(void*, Int64) override { return 0; }
  Int64 Write(const void*, Int64 count) override {
    const Int64 n = std::max<Int64>(0, std::min(count, FCapacite - FEcrits));
    FEcrits += n;
    return n;
  }
  Int64 Seek(Int64, TSeekOrigin) override { return FEcrits; }
  void SetSize(Int64) override {}

 private:
  Int64 FCapacite;
  Int64 FEcrits = 0;
};
}  // namespace

TEST(BinaryFormatter, ShortWriteRaisesOrAnswersMinusOne) {
  TFluxPlein plein(6);
  IPtr<IBinaryFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &plein, false));
  EXPECT_EQ(f->EcrireInteger(1), 4);
  try {
    f->EcrireInteger(2);
    FAIL();
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
  TFluxPlein plein2(6);
  IPtr<IBinaryFormatter> g(Construire<TBinaryFormatter>(TEncoding::UTF8(), false, &plein2, false));
  EXPECT_EQ(g->EcrireString(u"abcdef"), -1);
}

TEST(BinaryFormatter, CorruptSizesAreRefusedBeforeAllocating) {
  struct Cas {
    const char* Nom;
    Octets Contenu;
  };
  const std::vector<Cas> cas = {
      {"negative count", {0xFB, 0xFF, 0xFF, 0xFF, 'a', 'b'}},
      {"count beyond the stream", {0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}},
      {"count one past the end", {3, 0, 0, 0, 'a', 'b'}},
  };
  for (const auto& c : cas) {
    {
      Banc l(c.Contenu, false);
      String s = u"avant";
      EXPECT_EQ(l->LireString(s), -1) << c.Nom;
      EXPECT_EQ(s, u"avant") << c.Nom;
      EXPECT_EQ(l.Flux.GetPosition(), 4) << c.Nom;
    }
    {
      Banc l(c.Contenu, true);
      String s;
      EXPECT_THROW(l->LireString(s), EReadError) << c.Nom;
    }
    {
      Banc l(c.Contenu, false);
      TMemoryStream cible;
      EXPECT_EQ(l->LireFlux(&cible), -1) << c.Nom;
      EXPECT_EQ(cible.GetSize(), 0) << c.Nom;
    }
    {
      Banc l(c.Contenu, false);
      std::vector<String> t = {u"x"};
      EXPECT_EQ(l->LireValeur(&t, TypeInfoOf<std::vector<String>>()), -1) << c.Nom;
      EXPECT_TRUE(t.empty()) << c.Nom;
    }
  }
  // Four elements of 4 bytes cannot fit in 12 bytes.
  Banc l(Octets{4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}, true);
  std::vector<Integer> t;
  EXPECT_THROW(l->LireValeur(&t, TypeInfoOf<std::vector<Integer>>()), EReadError);
}

// ---- Streams ----

TEST(BinaryFormatter, StreamsAreSizePrefixedAndAppended) {
  TMemoryStream source;
  source.Write("xyz", 3);  // position at the end: the whole stream is written anyway
  Banc e;
  EXPECT_EQ(e->EcrireFlux(&source), 7);
  TMemoryStream vide;
  EXPECT_EQ(e->EcrireFlux(&vide), 4);
  EXPECT_EQ(e.Ecrits(), (Octets{3, 0, 0, 0, 'x', 'y', 'z', 0, 0, 0, 0}));

  Banc l(e.Ecrits());
  TMemoryStream cible;
  cible.Write("ab", 2);
  EXPECT_EQ(l->LireFlux(&cible), 7);
  EXPECT_EQ(Contenu(cible), (Octets{'a', 'b', 'x', 'y', 'z'}));
  EXPECT_EQ(l->LireFlux(&cible), 4);
  EXPECT_EQ(cible.GetSize(), 5);
}

// ---- Typed values ----

TEST(BinaryFormatter, EnumerationsTakeFourBytesAndAreRangeChecked) {
  Banc e;
  const TroisValeurs v = TroisValeurs::tvTrois;
  EXPECT_EQ(e->EcrireValeur(&v, TypeInfoOf<TroisValeurs>()), 4);
  const EnumMot m = EnumMot::emB;
  EXPECT_EQ(e->EcrireValeur(&m, TypeInfoOf<EnumMot>()), 4);
  EXPECT_EQ(e.Ecrits(), (Octets{2, 0, 0, 0, 1, 0, 0, 0}));

  Banc l(e.Ecrits());
  TroisValeurs lu = TroisValeurs::tvUn;
  EnumMot lm = EnumMot::emA;
  EXPECT_EQ(l->LireValeur(&lu, TypeInfoOf<TroisValeurs>()), 4);
  EXPECT_EQ(l->LireValeur(&lm, TypeInfoOf<EnumMot>()), 4);
  EXPECT_EQ(lu, TroisValeurs::tvTrois);
  EXPECT_EQ(lm, EnumMot::emB);

  // Reading 3 raises whatever the flag.
  Banc hors(Octets{3, 0, 0, 0}, false);
  try {
    hors->LireValeur(&lu, TypeInfoOf<TroisValeurs>());
    FAIL();
  } catch (const ERangeError& ex) {
    EXPECT_EQ(ex.Message(), u"Erreur de lecture du flux");
  }
  // Writing an out-of-range value raises only with the flag.
  const Byte brut = 5;
  Banc avec;
  EXPECT_THROW(avec->EcrireValeur(&brut, TypeInfoOf<TroisValeurs>()), ERangeError);
  Banc sans(false);
  EXPECT_EQ(sans->EcrireValeur(&brut, TypeInfoOf<TroisValeurs>()), 4);
  EXPECT_EQ(sans.Ecrits(), (Octets{5, 0, 0, 0}));
  // A Boolean is an enumeration of the binary form.
  const ByteBool vrai(true);
  Banc bo;
  EXPECT_EQ(bo->EcrireValeur(&vrai, TypeInfoOf<ByteBool>()), 4);
  EXPECT_EQ(bo.Ecrits(), (Octets{1, 0, 0, 0}));
}

namespace {
using Ensemble3a10 = SetOf<Byte, 3, 10>;
}  // namespace

TEST(BinaryFormatter, SetsAreTheirBytesWithMaskedBitsRefused) {
  Ensemble3a10 s{3, 8, 10};
  Banc e;
  EXPECT_EQ(e->EcrireValeur(&s, TypeInfoOf<Ensemble3a10>()), 2);
  EXPECT_EQ(e.Ecrits(), (Octets{0x08, 0x05}));
  Banc l(e.Ecrits());
  Ensemble3a10 lu;
  EXPECT_EQ(l->LireValeur(&lu, TypeInfoOf<Ensemble3a10>()), 2);
  EXPECT_EQ(lu, s);

  // The bit of element 2 lies below the type.
  Ensemble3a10 bas;
  bas.Octets()[0] = 0x04;
  Banc avec;
  try {
    avec->EcrireValeur(&bas, TypeInfoOf<Ensemble3a10>());
    FAIL();
  } catch (const ERangeError& ex) {
    EXPECT_EQ(ex.Message(), u"Erreur d'écriture dans le flux");
  }
  Banc sans(false);
  EXPECT_EQ(sans->EcrireValeur(&bas, TypeInfoOf<Ensemble3a10>()), 2);
  // Element 11 lies above it; reading raises whatever the flag.
  Banc haut(Octets{0x00, 0x08}, false);
  EXPECT_THROW(haut->LireValeur(&lu, TypeInfoOf<Ensemble3a10>()), ERangeError);
}

TEST(BinaryFormatter, DynamicArraysAreCountThenElements) {
  std::vector<Integer> vide;
  Banc e;
  EXPECT_EQ(e->EcrireValeur(&vide, TypeInfoOf<std::vector<Integer>>()), 4);
  const std::vector<std::vector<String>> imbrique = {{u"a"}, {}, {u"bc", u""}};
  EXPECT_EQ(e->EcrireValeur(&imbrique, TypeInfoOf<std::vector<std::vector<String>>>()),
            4 + (4 + 5) + 4 + (4 + 6 + 4));
  const std::vector<TroisValeurs> enums = {TroisValeurs::tvDeux};
  e->EcrireValeur(&enums, TypeInfoOf<std::vector<TroisValeurs>>());
  EXPECT_EQ(e.Ecrits(),
            (Octets{0, 0, 0, 0,                                    // empty
                    3, 0, 0, 0,                                    // three arrays
                    1, 0, 0, 0, 1, 0, 0, 0, 'a',                   // {"a"}
                    0, 0, 0, 0,                                    // {}
                    2, 0, 0, 0, 2, 0, 0, 0, 'b', 'c', 0, 0, 0, 0,  // {"bc", ""}
                    1, 0, 0, 0, 1, 0, 0, 0}));                     // {tvDeux}

  Banc l(e.Ecrits());
  std::vector<Integer> lv = {5};
  std::vector<std::vector<String>> li;
  std::vector<TroisValeurs> le;
  EXPECT_EQ(l->LireValeur(&lv, TypeInfoOf<std::vector<Integer>>()), 4);
  EXPECT_EQ(l->LireValeur(&li, TypeInfoOf<std::vector<std::vector<String>>>()), 31);
  EXPECT_EQ(l->LireValeur(&le, TypeInfoOf<std::vector<TroisValeurs>>()), 8);
  EXPECT_TRUE(lv.empty());
  EXPECT_EQ(li, imbrique);
  EXPECT_EQ(le, enums);
}

TEST(BinaryFormatter, DynamicArrayWithoutElementTypeInformationRaises) {
  TTypeInfo sansElements = *TypeInfoOf<std::vector<Integer>>();
  sansElements.ElemType = nullptr;
  sansElements.Name = "TTableauOpaque";
  std::vector<Integer> t = {1};
  Banc e;
  try {
    e->EcrireValeur(&t, &sansElements);
    FAIL();
  } catch (const Exception& ex) {
    EXPECT_EQ(ex.Message(),
              u"Les éléments d'un tableau de type TTableauOpaque n'ont pas d'informations de "
              u"type à l'exécution");
  }
  EXPECT_TRUE(e.Ecrits().empty());
  Banc l(Octets{1, 0, 0, 0, 1, 0, 0, 0});
  EXPECT_THROW(l->LireValeur(&t, &sansElements), Exception);
  EXPECT_EQ(l.Flux.GetPosition(), 0);
}

// ---- Size-prefixed variant ----

TEST(BinaryFormatterWithSize, RawValuesCarryTheirSize) {
  Banc<TBinaryFormatterWithSize> e;
  EXPECT_EQ(e->TailleEnTeteValeur(), 4);
  EXPECT_EQ(e->EcrireWord(0x0102), 6);
  EXPECT_EQ(e->EcrireString(u"ab"), 6);
  EXPECT_EQ(e->EcrireBoolean(true), 5);
  EXPECT_EQ(e.Ecrits(), (Octets{2, 0, 0, 0, 0x02, 0x01, 2, 0, 0, 0, 'a', 'b', 1, 0, 0, 0, 1}));
  Banc<TBinaryFormatterWithSize> l(e.Ecrits());
  Word w = 0;
  String s;
  ByteBool b;
  EXPECT_EQ(l->LireWord(w), 6);
  EXPECT_EQ(l->LireString(s), 6);
  EXPECT_EQ(l->LireBoolean(b), 5);
  EXPECT_EQ(w, 0x0102);
  EXPECT_EQ(s, u"ab");
  EXPECT_TRUE(b);
}

TEST(BinaryFormatterWithSize, SizeMismatchSkipsTheValueOrRaises) {
  Banc<TBinaryFormatterWithSize> e;
  e->EcrireCardinal(0xDEADBEEF);
  e->EcrireWord(0x0A0B);
  Banc<TBinaryFormatterWithSize> l(e.Ecrits(), false);
  Word w = 7;
  EXPECT_EQ(l->LireWord(w), -1);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(l.Flux.GetPosition(), 8);
  EXPECT_EQ(l->LireWord(w), 6);
  EXPECT_EQ(w, 0x0A0B);

  Banc<TBinaryFormatterWithSize> r(e.Ecrits(), true);
  EXPECT_THROW(r->LireWord(w), EReadError);

  // A corrupt stored size is not skipped: a negative one would move backwards.
  for (const Octets& corrompu : {Octets{0xFE, 0xFF, 0xFF, 0xFF, 1, 2}, Octets{9, 0, 0, 0, 1, 2}}) {
    Banc<TBinaryFormatterWithSize> c(corrompu, false);
    EXPECT_EQ(c->LireWord(w), -1);
    EXPECT_EQ(c.Flux.GetPosition(), 4);
  }
}

TEST(BinaryFormatterWithSize, BlocksNestAsSizePrefixedStreams) {
  Banc<TBinaryFormatterWithSize> e;
  EXPECT_EQ(e->TerminerEcritureBloc(), -1);
  EXPECT_EQ(e->DebuterEcritureBloc(u"Externe"), 0);
  e->EcrireByte(1);
  EXPECT_EQ(e->DebuterEcritureBloc(u"Interne"), 0);
  e->EcrireByte(2);
  EXPECT_EQ(e->TerminerEcritureBloc(), 4 + 5);
  EXPECT_EQ(e->TerminerEcritureBloc(), 4 + 5 + 9);
  e->EcrireByte(3);
  // Blocks reuse their nested stream at the same depth.
  e->DebuterEcritureBloc(u"Second");
  EXPECT_EQ(e->TerminerEcritureBloc(), 4);
  EXPECT_EQ(e.Ecrits(), (Octets{14, 0, 0, 0,            // outer block
                                1, 0, 0, 0, 1,          // byte 1
                                5, 0, 0, 0,             // inner block
                                1, 0, 0, 0, 2,          // byte 2
                                1, 0, 0, 0, 3,          // byte 3
                                0, 0, 0, 0}));          // empty block

  Banc<TBinaryFormatterWithSize> l(e.Ecrits());
  EXPECT_EQ(l->TerminerLectureBloc(), -1);
  Byte b = 0;
  EXPECT_EQ(l->DebuterLectureBloc(u"Externe"), 18);
  EXPECT_EQ(l->LireByte(b), 5);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(l->DebuterLectureBloc(u"Interne"), 9);
  EXPECT_EQ(l->LireByte(b), 5);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(l->TerminerLectureBloc(), 0);
  EXPECT_EQ(l->TerminerLectureBloc(), 0);
  EXPECT_EQ(l->LireByte(b), 5);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(l->DebuterLectureBloc(u"Second"), 4);
  EXPECT_THROW(l->LireByte(b), EReadError);  // nothing in the empty block
  EXPECT_EQ(l->TerminerLectureBloc(), 0);
}

}  // namespace BinaryFormatterTests
