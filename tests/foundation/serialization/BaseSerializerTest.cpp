#include <gtest/gtest.h>

#include <cstring>

#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Units.h"

namespace ql {

enum class TypeEtatSerializer : Byte { esA, esB };
QL_ENUM(TypeEtatSerializer, esA, esB)

struct TypeCoupleSerializer {
  Integer A = 0;
};
QL_RECORD(TypeCoupleSerializer, A)

struct TypeSansAttributSerializer {
  Integer A = 0;
};
QL_RECORD(TypeSansAttributSerializer, A)

struct CardinalDistinctSerializer {
  Cardinal Valeur = 0;
};
template <>
struct TypeInfoTrait<CardinalDistinctSerializer> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t = detail::Ordinal<Cardinal>("CardinalDistinctSerializer", TTypeKind::tkInteger);
      detail::RemplirGestion<CardinalDistinctSerializer>(t);
      return t;
    }();
    return &info;
  }
};

}  // namespace ql

using namespace ql;

namespace BaseSerializerTests {
namespace {

class TSerializerCoupleTest : public TSerializerDecl {
  QL_SERIALIZER_DECL(TSerializerCoupleTest, TSerializerDecl)

 public:
  static Integer SerialiserCouple(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
    return TBaseSerialiseur::SerialiserInteger(AMode, &static_cast<TypeCoupleSerializer*>(AContenu)->A,
                                               AFormatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserCouple; }
};

struct DemarrageSerialiseurs : ::testing::Environment {
  void SetUp() override {
    if (!UniteDemarree("BaseSerializer")) BaseSerializer::Initialiser();
    static const DefaultSerializer attribut(TSerializerCoupleTest::ClassInfo());
    AttribuerType(TypeInfoOf<TypeCoupleSerializer>(), &attribut);
  }
};
[[maybe_unused]] ::testing::Environment* const gDemarrage =
    ::testing::AddGlobalTestEnvironment(new DemarrageSerialiseurs);

IPtr<IFormatter> Formateur(TStream& flux) {
  return IPtr<IFormatter>(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
}

std::vector<Byte> Octets(TMemoryStream& flux) {
  return std::vector<Byte>(flux.Memory(), flux.Memory() + flux.GetSize());
}

// Writes the value with the serialiser, then reads it back into `lu`.
template <typename T>
std::vector<Byte> AllerRetour(TSerialiseur_ s, T valeur, T& lu) {
  TMemoryStream flux;
  {
    auto f = Formateur(flux);
    const Integer ecrit = s(false, &valeur, *f);
    EXPECT_EQ(ecrit, static_cast<Integer>(flux.GetSize()));
  }
  const std::vector<Byte> ecrits = Octets(flux);
  flux.SetPosition(0);
  auto f = Formateur(flux);
  EXPECT_EQ(s(true, &lu, *f), static_cast<Integer>(ecrits.size()));
  return ecrits;
}

}  // namespace

TEST(BaseSerializer, RegistryByStartUpEntryAttributeKindAndWidth) {
  using S = TBaseSerialiseur;
  const struct {
    const char* Nom;
    PTypeInfo Type;
    TSerialiseur_ Attendu;
  } cas[] = {
      {"Cardinal", TypeInfoOf<Cardinal>(), &S::SerialiserCardinal},
      {"TDateTime", TypeInfoOf<TDateTime>(), &S::SerialiserTDateTime},
      {"stored Boolean", TypeInfoOf<ByteBool>(), &S::SerialiserBool},
      {"Integer", TypeInfoOf<Integer>(), &S::SerialiserInteger},
      {"Double", TypeInfoOf<Double>(), &S::SerialiserReal},
      {"Word", TypeInfoOf<Word>(), &S::SerialiserWord},
      {"Char", TypeInfoOf<Char>(), &S::SerialiserChar},
      {"string", TypeInfoOf<String>(), &S::SerialiserString},
      {"attribute", TypeInfoOf<TypeCoupleSerializer>(), &TSerializerCoupleTest::SerialiserCouple},
      // Integers and characters narrower than 4 bytes keep their width.
      {"Byte", TypeInfoOf<Byte>(), &S::SerialiserByte},
      {"ShortInt", TypeInfoOf<ShortInt>(), &S::SerialiserShortInt},
      {"SmallInt", TypeInfoOf<SmallInt>(), &S::SerialiserSmallInt},
      {"AnsiChar", TypeInfoOf<char>(), &S::SerialiserByte},
      {"distinct 32-bit", TypeInfoOf<CardinalDistinctSerializer>(), &S::SerialiserInteger},
      {"Single", TypeInfoOf<Single>(), &S::SerialiserSingle},
      {"Extended", TypeInfoOf<Extended>(), &S::SerialiserExtended},
      {"Int64", TypeInfoOf<Int64>(), nullptr},
      {"enumeration", TypeInfoOf<TypeEtatSerializer>(), nullptr},
      {"record", TypeInfoOf<TypeSansAttributSerializer>(), nullptr},
      {"no type information", nullptr, nullptr},
  };
  for (const auto& k : cas)
    EXPECT_EQ(BaseSerializer::GetSerialiseurType(k.Type, k.Type ? k.Type->Size : -1), k.Attendu)
        << k.Nom;
}

TEST(BaseSerializer, NarrowIntegersMoveOnlyTheirOwnBytes) {
  struct Voisins {
    Byte Avant = 0xAA;
    Byte Valeur = 0;
    Word Mot = 0;
    Byte Apres = 0xBB;
  } lu;
  const TSerialiseur_ octet =
      BaseSerializer::GetSerialiseurType(TypeInfoOf<Byte>(), TypeInfoOf<Byte>()->Size);
  EXPECT_EQ(AllerRetour<Byte>(octet, 0x7F, lu.Valeur), (std::vector<Byte>{0x7F}));
  const TSerialiseur_ mot =
      BaseSerializer::GetSerialiseurType(TypeInfoOf<Word>(), TypeInfoOf<Word>()->Size);
  EXPECT_EQ(AllerRetour<Word>(mot, 0x1234, lu.Mot), (std::vector<Byte>{0x34, 0x12}));
  EXPECT_EQ(lu.Avant, 0xAA);
  EXPECT_EQ(lu.Valeur, 0x7F);
  EXPECT_EQ(lu.Mot, 0x1234);
  EXPECT_EQ(lu.Apres, 0xBB);

  ShortInt petit = 0;
  EXPECT_EQ(AllerRetour<ShortInt>(&TBaseSerialiseur::SerialiserShortInt, -2, petit),
            (std::vector<Byte>{0xFE}));
  EXPECT_EQ(petit, -2);
}

TEST(BaseSerializer, ValuesRoundTripInTheBinaryForm) {
  Integer entier = 0;
  EXPECT_EQ(AllerRetour<Integer>(&TBaseSerialiseur::SerialiserInteger, -2, entier),
            (std::vector<Byte>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(entier, -2);

  ByteBool booleen;
  EXPECT_EQ(AllerRetour(&TBaseSerialiseur::SerialiserBool, ByteBool::Brut(2), booleen),
            (std::vector<Byte>{2}));
  EXPECT_EQ(booleen.Valeur, 2);

  TDateTime date;
  EXPECT_EQ(AllerRetour(&TBaseSerialiseur::SerialiserTDateTime, TDateTime(40000.5), date).size(), 8u);
  EXPECT_EQ(date.Valeur, 40000.5);

  Int64 grand = 0;
  EXPECT_EQ(AllerRetour<Int64>(&TBaseSerialiseur::SerialiserInt64, Int64(1) << 40, grand).size(), 8u);
  EXPECT_EQ(grand, Int64(1) << 40);

  TGUID guid{};
  const TGUID source = QL_GUID("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(AllerRetour(&TBaseSerialiseur::SerialiserGUID, source, guid).size(), 16u);
  EXPECT_EQ(guid, source);

  // The target string is emptied before it is read.
  String texte = u"ancien";
  EXPECT_EQ(AllerRetour<String>(&TBaseSerialiseur::SerialiserString, u"abc", texte),
            (std::vector<Byte>{3, 0, 0, 0, 'a', 'b', 'c'}));
  EXPECT_EQ(texte, u"abc");
  EXPECT_EQ(AllerRetour<String>(&TBaseSerialiseur::SerialiserString, u"", texte),
            (std::vector<Byte>{0, 0, 0, 0}));
  EXPECT_EQ(texte, u"");
}

TEST(BaseSerializer, ShortStringsTravelAsStringsAndAreCutOnReading) {
  struct ShortString {
    Byte Octets[256]{};
  };
  ShortString source, lu;
  source.Octets[0] = 3;
  std::memcpy(source.Octets + 1, "\xE9t\xE9", 3);  // "été" in the ANSI code page
  EXPECT_EQ(AllerRetour(&TBaseSerialiseur::SerialiserShortString, source, lu),
            (std::vector<Byte>{5, 0, 0, 0, 0xC3, 0xA9, 't', 0xC3, 0xA9}));
  EXPECT_EQ(std::memcmp(lu.Octets, source.Octets, 4), 0);

  TMemoryStream flux;
  {
    auto f = Formateur(flux);
    f->EcrireString(String(300, u'x'));
  }
  flux.SetPosition(0);
  auto f = Formateur(flux);
  EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(true, &lu, *f), 304);
  EXPECT_EQ(lu.Octets[0], 255);
  EXPECT_EQ(lu.Octets[255], 'x');
}

}  // namespace BaseSerializerTests
