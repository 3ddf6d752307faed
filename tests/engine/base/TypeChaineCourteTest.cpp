#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/Type_ChaineCourte10.h"
#include "engine/base/Type_ChaineCourte11.h"
#include "engine/base/Type_ChaineCourte13.h"
#include "engine/base/Type_ChaineCourte16.h"
#include "engine/base/Type_ChaineCourte25.h"
#include "engine/base/Type_ChaineCourte255.h"
#include "engine/base/Type_ChaineCourte30.h"
#include "engine/base/Type_ChaineCourte32.h"
#include "engine/base/Type_ChaineCourte5.h"
#include "engine/base/Type_ChaineCourte60.h"
#include "engine/base/Type_ChaineCourte8.h"
#include "engine/base/NetDatabaseFormatter.h"
#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace TypeChaineCourteTests {
namespace {

template <typename T>
std::vector<Byte> Octets(const T& valeur) {
  std::vector<Byte> r(sizeof(T));
  std::memcpy(r.data(), &valeur, sizeof(T));
  return r;
}

struct Facettes {
  PTypeInfo Type;
  Integer Taille;
  const char* Nom;
};

}  // namespace

TEST(TypeChaineCourte, EverySizeIsDescribedAndHasItsFacets) {
  const Facettes types[] = {
      {TypeInfoOf<TypeChaineCourte5>(), 12, "TypeChaineCourte5"},
      {TypeInfoOf<TypeChaineCourte8>(), 18, "TypeChaineCourte8"},
      {TypeInfoOf<TypeChaineCourte10>(), 22, "TypeChaineCourte10"},
      {TypeInfoOf<TypeChaineCourte11>(), 24, "TypeChaineCourte11"},
      {TypeInfoOf<TypeChaineCourte13>(), 28, "TypeChaineCourte13"},
      {TypeInfoOf<TypeChaineCourte16>(), 34, "TypeChaineCourte16"},
      {TypeInfoOf<TypeChaineCourte25>(), 52, "TypeChaineCourte25"},
      {TypeInfoOf<TypeChaineCourte30>(), 62, "TypeChaineCourte30"},
      {TypeInfoOf<TypeChaineCourte32>(), 66, "TypeChaineCourte32"},
      {TypeInfoOf<TypeChaineCourte60>(), 122, "TypeChaineCourte60"},
      {TypeInfoOf<TypeChaineCourte255>(), 512, "TypeChaineCourte255"},
      {TypeInfoOf<TypeChaineCourte30Ansi>(), 31, "TypeChaineCourte30Ansi"},
      {TypeInfoOf<TypeChaineCourte255Ansi>(), 256, "TypeChaineCourte255Ansi"},
  };
  for (const Facettes& f : types) {
    SCOPED_TRACE(f.Nom);
    EXPECT_EQ(f.Type->Name, f.Nom);
    EXPECT_EQ(f.Type->Kind, TTypeKind::tkRecord);
    EXPECT_EQ(f.Type->Size, f.Taille);
    ASSERT_EQ(f.Type->Fields.size(), 2u);
    EXPECT_EQ(f.Type->Fields[0].Name, "FLongueur");
    EXPECT_EQ(f.Type->Fields[1].Name, "FCaracteres");
    EXPECT_EQ(f.Type->Fields[1].Offset, f.Nom[std::strlen(f.Nom) - 1] == 'i' ? 1u : 2u);
    EXPECT_NE(BaseComparer::GetComparateurType(f.Type, f.Taille), nullptr);
    EXPECT_NE(BaseSerializer::GetSerialiseurType(f.Type, f.Taille), nullptr);
    EXPECT_NE(BaseStringRepr::GetStringReprType(f.Type, f.Taille), nullptr);
  }
}

TEST(TypeChaineCourte, ByteImages) {
  // "Été" in 30 places: 3, then É é t, then zeros up to 62 bytes.
  std::vector<Byte> large{0x03, 0x00, 0xC9, 0x00, 0x74, 0x00, 0xE9, 0x00};
  large.resize(62, 0);
  EXPECT_EQ(Octets(TypeChaineCourte30::DepuisChaine(S("Été"))), large);
  std::vector<Byte> ansi{0x03, 0xC9, 0x74, 0xE9};
  ansi.resize(31, 0);
  EXPECT_EQ(Octets(TypeChaineCourte30Ansi::DepuisChaine(S("Été"))), ansi);
}

TEST(TypeChaineCourte, FortyCharactersInThirtyPlaces) {
  const String quarante(40, u'x');
  const auto v = TypeChaineCourte30::DepuisChaine(quarante);
  EXPECT_EQ(v.FLongueur, 30);
  EXPECT_EQ(v.EnChaine(), String(30, u'x'));
}

TEST(TypeChaineCourte, ALengthOfTwelveReadAsTen) {
  std::vector<Byte> image{12, 0};
  image.resize(sizeof(TypeChaineCourte10), 0x41);
  TypeChaineCourte10 v;
  std::memcpy(&v, image.data(), sizeof v);
  try {
    (void)v.EnChaine();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(
        e.Message(),
        S("Une chaîne courte de taille 12 ne peut être traitée en tant que TypeChaineCourte10"));
  }
}

TEST(TypeChaineCourte, Ansi255KeepsReplacementCharacters) {
  const auto v = TypeChaineCourte255Ansi::DepuisChaine(S("a→b€"));
  EXPECT_EQ(v.FLongueur, 4);
  const std::vector<Byte> octets = Octets(v);
  EXPECT_EQ((std::vector<Byte>(octets.begin(), octets.begin() + 6)),
            (std::vector<Byte>{4, 0x61, 0x3F, 0x62, 0x80, 0}));
  EXPECT_EQ(v.EnChaine(), S("a?b€"));
  // 300 characters are cut to 255.
  EXPECT_EQ(TypeChaineCourte255Ansi::DepuisChaine(String(300, u'z')).FLongueur, 255);
}

TEST(TypeChaineCourte, SmallSizesCutWhatTheyRead) {
  TypeChaineCourte5 v;
  EXPECT_TRUE(BaseStringRepr::GetStringReprType(TypeInfoOf<TypeChaineCourte5>(), 12)
                  ->FromStrinRepr(&v, u"abcdefgh"));
  EXPECT_EQ(v.EnChaine(), u"abcde");
  // 8-bit to wide for a size without 8-bit record type.
  EXPECT_EQ(
      TypeChaineCourte5::DepuisAnsi(TypeChaineCourteAnsi<5>::DepuisChaine(S("çà"))).EnChaine(),
      S("çà"));
}

TEST(TypeChaineCourte, NetVersionByteImage) {
  TypeVersion version = Type_Version::FabriqueVersion({5, 2, 1, 3}, u"VERDANE");
  const TypeNetVersion net = Type_ChaineCourte255::VersionEnNetVersion(version);
  std::vector<Byte> attendu{7, 'V', 'E', 'R', 'D', 'A', 'N', 'E'};
  attendu.resize(256, 0);
  const std::vector<Byte> nombres{5, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0};
  attendu.insert(attendu.end(), nombres.begin(), nombres.end());
  EXPECT_EQ(Octets(net), attendu);

  const PTypeInfo type = TypeInfoOf<TypeNetVersion>();
  ASSERT_EQ(type->Fields.size(), 5u);
  EXPECT_EQ(type->Fields[1].Name, "NoVersion");
  EXPECT_EQ(type->Fields[1].Offset, 256u);
  EXPECT_EQ(type->Fields[4].Offset, 268u);
}

TEST(TypeChaineCourte, NetVersionConversions) {
  // To four numbers: missing ones 0, extra ones dropped.
  TypeNetVersion net =
      Type_ChaineCourte255::VersionEnNetVersion(Type_Version::FabriqueVersion({7, 1}, u"Quillary"));
  EXPECT_EQ(net.NomApplication.EnChaine(), u"Quillary");
  EXPECT_EQ(net.NoVersion, 7u);
  EXPECT_EQ(net.NoSousVersion, 1u);
  EXPECT_EQ(net.NoRelease, 0u);
  EXPECT_EQ(net.NoSousRelease, 0u);
  net = Type_ChaineCourte255::VersionEnNetVersion(
      Type_Version::FabriqueVersion({1, 2, 3, 4, 5}, String(300, u'n')));
  EXPECT_EQ(net.NoSousRelease, 4u);
  EXPECT_EQ(net.NomApplication.FLongueur, 255);

  // From the record: each number cut to 8 bits.
  net = Type_ChaineCourte255::VersionEnNetVersion(Type_Version::FabriqueVersion({}, S("Éco")));
  net.NoVersion = 0x1FF;
  net.NoSousVersion = 2;
  net.NoRelease = 256;
  net.NoSousRelease = 9;
  const TypeVersion v = Type_ChaineCourte255::NetVersionEnVersion(net);
  EXPECT_EQ(v.NomApplication, S("Éco"));
  EXPECT_EQ(v.Numeros, (std::vector<Byte>{0xFF, 2, 0, 9}));
}

}  // namespace TypeChaineCourteTests
