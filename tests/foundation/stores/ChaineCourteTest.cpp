#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/stores/Type_ChaineCourte12.h"
#include "foundation/stores/Type_ChaineCourte20.h"
#include "foundation/stores/Type_ChaineCourte200.h"
#include "foundation/stores/Type_ChaineCourte50.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace ql {
// A stored record holding a short string between two other fields.
struct TypeFicheChaineCourte {
  Cardinal Ident = 0;
  TypeChaineCourte20 Nom;
  Byte Suite = 0;
};
QL_RECORD(TypeFicheChaineCourte, Ident, Nom, Suite)
}  // namespace ql

using namespace ql;

namespace ChaineCourteTests {
namespace {

template <typename T>
std::vector<Byte> Octets(const T& valeur) {
  std::vector<Byte> r(sizeof(T));
  std::memcpy(r.data(), &valeur, sizeof(T));
  return r;
}

template <typename T>
T DepuisOctets(const std::vector<Byte>& octets) {
  T r;
  EXPECT_EQ(octets.size(), sizeof(T));
  std::memcpy(&r, octets.data(), sizeof(T));
  return r;
}

// The image of a wide short string of 20: length, then the code units, then zeros.
std::vector<Byte> ImageLarge(Word longueur, std::vector<Byte> unites) {
  std::vector<Byte> r{static_cast<Byte>(longueur & 0xFF), static_cast<Byte>(longueur >> 8)};
  r.insert(r.end(), unites.begin(), unites.end());
  r.resize(42, 0);
  return r;
}

std::vector<Byte> ImageAnsi(Byte longueur, std::vector<Byte> octets) {
  std::vector<Byte> r{longueur};
  r.insert(r.end(), octets.begin(), octets.end());
  r.resize(21, 0);
  return r;
}

// Writes or reads one value through the binary formatter, as the serialisation framework does.
struct Banc {
  TMemoryStream Flux;
  IPtr<IBinaryFormatter> Formateur;
  Banc() : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {}
  std::vector<Byte> Contenu() { return {Flux.Memory(), Flux.Memory() + Flux.GetSize()}; }
};

}  // namespace

TEST(ChaineCourte, ByteImagesOfBothForms) {
  // "Abé€": four UTF-16 units; € is 0x80 in windows-1252.
  const String texte = S("Abé€");
  EXPECT_EQ(Octets(TypeChaineCourte20::DepuisChaine(texte)),
            ImageLarge(4, {0x41, 0x00, 0x62, 0x00, 0xE9, 0x00, 0xAC, 0x20}));
  EXPECT_EQ(Octets(TypeChaineCourte20Ansi::DepuisChaine(texte)),
            ImageAnsi(4, {0x41, 0x62, 0xE9, 0x80}));

  const auto large =
      DepuisOctets<TypeChaineCourte20>(ImageLarge(3, {0x6F, 0x00, 0xF9, 0x00, 0x3F, 0x00}));
  EXPECT_EQ(large.EnChaine(), S("où?"));
  const auto ansi = DepuisOctets<TypeChaineCourte20Ansi>(ImageAnsi(2, {0x9C, 0x41}));
  EXPECT_EQ(ansi.EnChaine(), S("œA"));
}

TEST(ChaineCourte, StoringCutsToCapacityAndZeroesTheRest) {
  const String vingtCinq = u"ABCDEFGHIJKLMNOPQRSTUVWXY";
  const auto large = TypeChaineCourte20::DepuisChaine(vingtCinq);
  EXPECT_EQ(large.FLongueur, 20);
  EXPECT_EQ(large.EnChaine(), vingtCinq.substr(0, 20));
  const auto ansi = TypeChaineCourte20Ansi::DepuisChaine(vingtCinq);
  EXPECT_EQ(ansi.FLongueur, 20);
  EXPECT_EQ(ansi.EnChaine(), vingtCinq.substr(0, 20));

  // An empty text over a filled value leaves no stale character behind.
  auto plein = TypeChaineCourte20::DepuisChaine(vingtCinq);
  ChaineCourte::ChaineEnChaineCourte(&plein, u"", 20);
  EXPECT_EQ(Octets(plein), std::vector<Byte>(42, 0));
  auto pleinAnsi = TypeChaineCourte20Ansi::DepuisChaine(vingtCinq);
  ChaineCourte::ChaineEnChaineCourteAnsi(&pleinAnsi, u"", 20);
  EXPECT_EQ(Octets(pleinAnsi), std::vector<Byte>(21, 0));

  // A shorter text over a longer one: the tail is zeroed.
  auto court = TypeChaineCourte20::DepuisChaine(vingtCinq);
  ChaineCourte::ChaineEnChaineCourte(&court, u"Z", 20);
  EXPECT_EQ(Octets(court), ImageLarge(1, {0x5A, 0x00}));
}

TEST(ChaineCourte, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  const auto ansi = TypeChaineCourte20Ansi::DepuisChaine(S("aΩ中b"));
  EXPECT_EQ(Octets(ansi), ImageAnsi(4, {0x61, 0x3F, 0x3F, 0x62}));
}

TEST(ChaineCourte, ALengthBeyondCapacityRaisesOnlyOnTheTypesOwnConversion) {
  auto large = TypeChaineCourte20::DepuisChaine(u"abc");
  large.FLongueur = 25;
  try {
    (void)large.EnChaine();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(
        e.Message(),
        S("Une chaîne courte de taille 25 ne peut être traitée en tant que TypeChaineCourte20"));
  }
  auto ansi = TypeChaineCourte20Ansi::DepuisChaine(u"abc");
  ansi.FLongueur = 21;
  try {
    (void)ansi.EnChaine();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), S("Une chaîne courte ANSI de taille 21 ne peut être traitée en tant "
                             "que TypeChaineCourte20Ansi"));
  }

  // The facets read at most 20 places and never raise.
  const auto autre = TypeChaineCourte20::DepuisChaine(u"ABD");
  const TComparateur_ comparer =
      BaseComparer::GetComparateurType(TypeInfoOf<TypeChaineCourte20>(), 42);
  ASSERT_NE(comparer, nullptr);
  EXPECT_EQ(comparer(&large, &autre), -1);
  EXPECT_EQ(comparer(&autre, &large), 1);
  const TClassStringReprDecl repr =
      BaseStringRepr::GetStringReprType(TypeInfoOf<TypeChaineCourte20>(), 42);
  ASSERT_NE(repr, nullptr);
  EXPECT_EQ(repr->ToStringRepr(&large).size(), 20u);
  Banc banc;
  const TSerialiseur_ serialiser =
      BaseSerializer::GetSerialiseurType(TypeInfoOf<TypeChaineCourte20>(), 42);
  ASSERT_NE(serialiser, nullptr);
  EXPECT_GE(serialiser(false, &large, *banc.Formateur), 0);
  std::vector<Byte> attendu{20, 0, 0, 0, 0x61, 0x62, 0x63};
  attendu.resize(24, 0);
  EXPECT_EQ(banc.Contenu(), attendu);
}

TEST(ChaineCourte, ComparersIgnoreCaseButNotAccents) {
  struct Cas {
    const char* A;
    const char* B;
    Integer Attendu;
  };
  const Cas cas[] = {
      {"abc", "ABC", 0},     {"abc", "abd", -1},    {"abd", "abc", 1},     {"", "a", -1},
      {"Élève", "élève", 0}, {"élève", "eleve", 1}, {"zèbre", "Zebre", 1},
  };
  const TComparateur_ large =
      BaseComparer::GetComparateurType(TypeInfoOf<TypeChaineCourte20>(), 42);
  const TComparateur_ ansi =
      BaseComparer::GetComparateurType(TypeInfoOf<TypeChaineCourte20Ansi>(), 21);
  ASSERT_NE(large, nullptr);
  ASSERT_NE(ansi, nullptr);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.A) + " / " + c.B);
    const auto a = TypeChaineCourte20::DepuisChaine(S(c.A));
    const auto b = TypeChaineCourte20::DepuisChaine(S(c.B));
    EXPECT_EQ(large(&a, &b), c.Attendu);
    const auto aa = TypeChaineCourte20Ansi::DepuisChaine(S(c.A));
    const auto ba = TypeChaineCourte20Ansi::DepuisChaine(S(c.B));
    EXPECT_EQ(ansi(&aa, &ba), c.Attendu);
  }
}

TEST(ChaineCourte, RecordIndexesOrderShortStringFieldsWithoutRegardToCase) {
  const auto champs = TInfosChamps::CreerDepuisTypeInfo(TypeInfoOf<TypeFicheChaineCourte>());
  const auto comparateur = TComparateurChamps::CreerDepuisChamps({u"Nom", u"Ident"}, champs.get());
  TypeFicheChaineCourte a{1, TypeChaineCourte20::DepuisChaine(u"dupont"), 0};
  TypeFicheChaineCourte b{2, TypeChaineCourte20::DepuisChaine(u"DUPONT"), 9};
  TypeFicheChaineCourte c{0, TypeChaineCourte20::DepuisChaine(u"Durand"), 0};
  EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 1), 0);
  EXPECT_EQ(comparateur->ComparerArticles(&a, &b, 0), -1);
  EXPECT_EQ(comparateur->ComparerArticles(&c, &b, 0), 1);
  // Diagnostics print the text of the field.
  EXPECT_EQ(champs->GetInfoChamp(u"Nom")->StrContenuChamp(&b), u"DUPONT");
}

TEST(ChaineCourte, SerialisersCarryAnOrdinaryString) {
  // Written: the 4-byte byte count then the UTF-8 bytes.
  {
    Banc banc;
    const auto large = TypeChaineCourte20::DepuisChaine(S("Abé"));
    const TSerialiseur_ s =
        BaseSerializer::GetSerialiseurType(TypeInfoOf<TypeChaineCourte20>(), 42);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s(false, const_cast<TypeChaineCourte20*>(&large), *banc.Formateur), 0);
    EXPECT_EQ(banc.Contenu(), (std::vector<Byte>{4, 0, 0, 0, 0x41, 0x62, 0xC3, 0xA9}));
  }
  {
    Banc banc;
    auto ansi = TypeChaineCourte20Ansi::DepuisChaine(S("€"));
    const TSerialiseur_ s =
        BaseSerializer::GetSerialiseurType(TypeInfoOf<TypeChaineCourte20Ansi>(), 21);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s(false, &ansi, *banc.Formateur), 0);
    EXPECT_EQ(banc.Contenu(), (std::vector<Byte>{3, 0, 0, 0, 0xE2, 0x82, 0xAC}));
  }
  // Read back: a longer string is cut to 20.
  for (const bool enAnsi : {false, true}) {
    SCOPED_TRACE(enAnsi);
    Banc banc;
    banc.Formateur->EcrireString(u"ABCDEFGHIJKLMNOPQRSTUVWXY");
    banc.Flux.SetPosition(0);
    if (enAnsi) {
      TypeChaineCourte20Ansi lu = TypeChaineCourte20Ansi::DepuisChaine(u"x");
      BaseSerializer::GetSerialiseurType(TypeInfoOf<TypeChaineCourte20Ansi>(), 21)(true, &lu,
                                                                                   *banc.Formateur);
      EXPECT_EQ(lu.EnChaine(), u"ABCDEFGHIJKLMNOPQRST");
    } else {
      TypeChaineCourte20 lu = TypeChaineCourte20::DepuisChaine(u"x");
      BaseSerializer::GetSerialiseurType(TypeInfoOf<TypeChaineCourte20>(), 42)(true, &lu,
                                                                               *banc.Formateur);
      EXPECT_EQ(lu.EnChaine(), u"ABCDEFGHIJKLMNOPQRST");
    }
  }
}

TEST(ChaineCourte, AFailedReadLeavesTheValue) {
  TMemoryStream flux;  // empty: nothing to read
  IPtr<IBinaryFormatter> f(Construire<TBinaryFormatter>(TEncoding::UTF8(), false, &flux, false));
  auto lu = TypeChaineCourte20::DepuisChaine(u"garde");
  EXPECT_EQ(Type_ChaineCourte20::TSerializerChaineCourte::GetSerialiseur()(true, &lu, *f), -1);
  EXPECT_EQ(lu.EnChaine(), u"garde");
}

TEST(ChaineCourte, TextFormsReadTextsBack) {
  for (const auto& [type, taille] : {std::pair{TypeInfoOf<TypeChaineCourte20>(), 42},
                                     std::pair{TypeInfoOf<TypeChaineCourte20Ansi>(), 21}}) {
    const TClassStringReprDecl repr = BaseStringRepr::GetStringReprType(type, taille);
    ASSERT_NE(repr, nullptr);
    std::vector<Byte> valeur(static_cast<std::size_t>(taille), 0);
    EXPECT_TRUE(repr->FromStrinRepr(valeur.data(), u"ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(repr->ToStringRepr(valeur.data()), u"ABCDEFGHIJKLMNOPQRST");
  }
  EXPECT_EQ(Type_ChaineCourte20::TStringReprChaineCourte::ClassInfo()->Nom,
            "TStringReprChaineCourte");
  EXPECT_TRUE(Type_ChaineCourte20::TStringReprChaineCourte::ClassInfo()->InheritsFrom(
      TAuxStringReprChaineCourte::ClassInfo()));
  EXPECT_TRUE(Type_ChaineCourte20::TSerializerChaineCourteAnsi::ClassInfo()->InheritsFrom(
      TAuxSerializerChaineCourte::ClassInfo()));
}

TEST(ChaineCourte, OtherConversions) {
  // From a short string (length byte then ANSI characters) of any capacity.
  TypeChaineCourteAnsi<255> courte = TypeChaineCourteAnsi<255>::DepuisChaine(S("Noël à l'école"));
  EXPECT_EQ(TypeChaineCourte20::DepuisShortString(courte).EnChaine(), S("Noël à l'école"));
  EXPECT_EQ(TypeChaineCourte20Ansi::DepuisShortString(courte).EnChaine(), S("Noël à l'école"));
  courte = TypeChaineCourteAnsi<255>::DepuisChaine(u"ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_EQ(TypeChaineCourte20::DepuisShortString(courte).FLongueur, 20);

  // 8-bit to wide, through the text.
  EXPECT_EQ(
      TypeChaineCourte20::DepuisAnsi(TypeChaineCourte20Ansi::DepuisChaine(S("Ça"))).EnChaine(),
      S("Ça"));

  // Not-equal compares exactly.
  const auto v = TypeChaineCourte20::DepuisChaine(u"Abc");
  EXPECT_FALSE(v != u"Abc");
  EXPECT_TRUE(v != u"abc");
  EXPECT_TRUE(v != u"Abc ");
  EXPECT_FALSE(TypeChaineCourte20Ansi::DepuisChaine(S("é")) != S("é"));
}

}  // namespace ChaineCourteTests

// The instances the parameter layers use (12, 50, 200 characters) are bound at start-up: their
// text forms cut to the capacity.
TEST(ChaineCourte, ParameterInstancesAreBound) {
  const struct {
    PTypeInfo Type;
    Integer Taille;
    std::size_t Capacite;
  } cas[] = {{TypeInfoOf<TypeChaineCourte12>(), 26, 12},   {TypeInfoOf<TypeChaineCourte12Ansi>(), 13, 12},
             {TypeInfoOf<TypeChaineCourte50>(), 102, 50},  {TypeInfoOf<TypeChaineCourte50Ansi>(), 51, 50},
             {TypeInfoOf<TypeChaineCourte200>(), 402, 200}, {TypeInfoOf<TypeChaineCourte200Ansi>(), 201, 200}};
  const String long_(300, u'x');
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Taille);
    const TClassStringReprDecl repr = BaseStringRepr::GetStringReprType(c.Type, c.Taille);
    ASSERT_NE(repr, nullptr);
    std::vector<Byte> valeur(static_cast<std::size_t>(c.Taille), 0);
    EXPECT_TRUE(repr->FromStrinRepr(valeur.data(), long_));
    EXPECT_EQ(repr->ToStringRepr(valeur.data()), String(c.Capacite, u'x'));
  }
}
