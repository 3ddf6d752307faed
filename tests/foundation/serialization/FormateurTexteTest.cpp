#include <gtest/gtest.h>

#include <deque>

#include "foundation/core/TypesUtiles.h"
#include "foundation/serialization/FormateurTexte.h"
#include "platform/rtl/Exception.h"

namespace ql {
enum class TypeFeuTest : Byte { ftRouge, ftOrange, ftVert };
QL_ENUM(TypeFeuTest, ftRouge, ftOrange, ftVert)
enum class TypeLargeTest : Cardinal { ltUn, ltDeux };
QL_ENUM(TypeLargeTest, ltUn, ltDeux)
}  // namespace ql

using namespace ql;

namespace FormateurTexteTests {
namespace {

std::string Contenu(TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()),
                     static_cast<std::size_t>(flux.GetSize()));
}

template <typename E, typename F>
String MessageDe(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  ADD_FAILURE() << "no exception";
  return {};
}

// Accepts at most `FPlace` bytes in all.
class TFluxLimite : public TMemoryStream {
 public:
  explicit TFluxLimite(Int64 place) : FPlace(place) {}
  Int64 Write(const void* buffer, Int64 count) override {
    const Int64 n = std::min(count, FPlace - GetSize());
    return n > 0 ? TMemoryStream::Write(buffer, n) : 0;
  }

 private:
  Int64 FPlace;
};

// A text formatter that reads the texts it is given, one per value.
class TFormateurLecture : public TCustomFormateurTexte {
 public:
  explicit TFormateurLecture(std::deque<String> textes)
      : TCustomFormateurTexte(TEncoding::UTF8(), nullptr, u"", true, nullptr, true),
        FTextes(std::move(textes)) {}
  Integer LireTexte(String& ATexte) override {
    ATexte = FTextes.front();
    FTextes.pop_front();
    return static_cast<Integer>(StringToUtf8(ATexte).size());
  }
  Integer DebuterEcritureBloc(const String&) override { return 0; }
  Integer DebuterLectureBloc(const String&) override { return 0; }
  Integer TerminerEcritureBloc() override { return 0; }
  Integer TerminerLectureBloc() override { return 0; }

 private:
  std::deque<String> FTextes;
};

class FormateurTexte : public ::testing::Test {
 protected:
  IPtr<TFormateurTexte> Creer(const TEncoding* encodage = TEncoding::UTF8(),
                              String prefixe = u"") {
    return Construire<TFormateurTexte>(encodage, u"  ", std::move(prefixe), false, &FFlux, true);
  }
  TMemoryStream FFlux;
};

}  // namespace

TEST_F(FormateurTexte, BlocNommeIndenteSonContenu) {
  auto f = Creer();
  EXPECT_EQ(f->DebuterEcritureBloc(u"Bloc"), 6);
  EXPECT_EQ(f->EcrireBoolean(true), 8);
  EXPECT_EQ(f->EcrireInteger(12), 6);
  EXPECT_EQ(f->EcrireString(u"abc"), 7);
  EXPECT_EQ(f->TerminerEcritureBloc(), 0);
  f->EcrireString(u"fin");
  EXPECT_EQ(Contenu(FFlux), "Bloc\r\n  true\r\n  12\r\n  abc\r\nfin\r\n");
}

TEST_F(FormateurTexte, BlocsImbriques) {
  auto f = Creer();
  f->DebuterEcritureBloc(u"A");
  f->DebuterEcritureBloc(u"B");
  f->EcrireString(u"");
  f->TerminerEcritureBloc();
  f->EcrireBoolean(false);
  f->TerminerEcritureBloc();
  f->TerminerEcritureBloc();  // one end too many leaves no indentation
  EXPECT_EQ(f->DebuterLectureBloc(u"ignoré"), 0);
  f->EcrireChar(u'x');
  EXPECT_EQ(f->TerminerLectureBloc(), 0);
  f->EcrireChar(u'y');
  EXPECT_EQ(Contenu(FFlux), "A\r\n  B\r\n    \r\n  false\r\n  x\r\ny\r\n");
}

TEST_F(FormateurTexte, TextesDesValeurs) {
  TFormatSettings::DefinirCourant(TFormatSettings::Francais());  // "," for the user
  auto f = Creer();
  f->EcrireShortInt(-128);
  f->EcrireSmallInt(-32768);
  f->EcrireLongInt(-2147483647 - 1);
  f->EcrireInt64(-9223372036854775807LL - 1);
  f->EcrireByte(255);
  f->EcrireWord(65535);
  f->EcrireLongWord(4294967295u);
  f->EcrireExtended(1.5L);
  f->EcrireDouble(0.1);
  f->EcrireSingle(0.5f);
  f->EcrireDateTime(EncodeDateTime(2011, 3, 15, 14, 5, 9, 0));
  f->EcrireGUID(QL_GUID("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"));
  f->EcrireChar(u'é');
  f->EcrireReal(-2.25);
  EXPECT_EQ(Contenu(FFlux),
            "-128\r\n-32768\r\n-2147483648\r\n-9223372036854775808\r\n255\r\n65535\r\n"
            "4294967295\r\n1.5\r\n0.1\r\n0.5\r\n2011-03-15T14:05:09\r\n"
            "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}\r\n\xC3\xA9\r\n-2.25\r\n");
}

TEST_F(FormateurTexte, EncodageEtPrefixe) {
  {
    auto f = Creer(TEncoding::ANSI(), u"<début>");
    EXPECT_EQ(f->EcrireString(u"été"), 7 + 5);
    f->EcrireString(u"b");
  }
  EXPECT_EQ(Contenu(FFlux), "<d\xE9" "but>\xE9t\xE9\r\nb\r\n");

  // A stream already written to gets no prefix.
  TMemoryStream autre;
  autre.WriteBuffer("x", 1);
  IPtr<TFormateurTexte> f =
      Construire<TFormateurTexte>(TEncoding::UTF8(), u"\t", u"P", false, &autre, true);
  f->EcrireString(u"a");
  EXPECT_EQ(Contenu(autre), "xa\r\n");
}

TEST_F(FormateurTexte, FluxPossedeOuPropre) {
  IPtr<TFormateurTexte> f =
      Construire<TFormateurTexte>(nullptr, u"  ", u"", false, nullptr, true);
  f->EcrireString(u"é");
  auto* flux = dynamic_cast<TMemoryStream*>(f->GetFlux());
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(Contenu(*flux), "\xC3\xA9\r\n");  // UTF-8 when no encoding is given
}

TEST_F(FormateurTexte, EcritureCourte) {
  TFluxLimite plein(5);
  IPtr<TFormateurTexte> leve =
      Construire<TFormateurTexte>(TEncoding::UTF8(), u"", u"", false, &plein, true);
  EXPECT_EQ(leve->EcrireString(u"ab"), 4);
  EXPECT_EQ(MessageDe<EWriteError>([&] { leve->EcrireString(u"cd"); }),
            u"Erreur d'écriture dans le flux");
  IPtr<TFormateurTexte> silencieux =
      Construire<TFormateurTexte>(TEncoding::UTF8(), u"", u"", false, &plein, false);
  EXPECT_EQ(silencieux->EcrireLongInt(1), -1);
}

TEST_F(FormateurTexte, Enumerations) {
  auto f = Creer();
  TypeFeuTest feu = TypeFeuTest::ftVert;
  EXPECT_EQ(f->EcrireValeur(&feu, TypeInfoOf<TypeFeuTest>()), 8);
  TypeLargeTest large = TypeLargeTest::ltDeux;
  f->EcrireValeur(&large, TypeInfoOf<TypeLargeTest>());
  const Integer entier = 12;
  f->EcrireValeur(&entier, TypeInfoOf<Integer>());  // other kinds: the base formatter
  EXPECT_EQ(Contenu(FFlux), "ftVert\r\nltDeux\r\n12\r\n");

  feu = static_cast<TypeFeuTest>(3);
  EXPECT_EQ(MessageDe<ERangeError>([&] { f->EcrireValeur(&feu, TypeInfoOf<TypeFeuTest>()); }),
            u"Erreur d'écriture dans le flux");
  const std::vector<Integer> tableau{1};
  EXPECT_EQ(MessageDe<Exception>(
                [&] { f->EcrireValeur(&tableau, TypeInfoOf<std::vector<Integer>>()); }),
            u"TFormateurTexte.Write () ne sait pas écrire une donnée de type tkDynArray");
}

TEST_F(FormateurTexte, LecturePrimitiveVide) {
  auto f = Creer();
  String s = u"ancien";
  EXPECT_EQ(f->LireString(s), 0);
  EXPECT_EQ(s, u"");
  ByteBool b;
  EXPECT_EQ(MessageDe<EConvertError>([&] { f->LireBoolean(b); }),
            u"'' n'est pas une valeur booléenne");
  Integer i = 0;
  EXPECT_THROW(f->LireLongInt(i), EConvertError);
  Char c = 0;
  EXPECT_THROW(f->LireChar(c), EConvertError);
  TypeFeuTest feu = TypeFeuTest::ftRouge;
  EXPECT_EQ(MessageDe<ERangeError>([&] { f->LireValeur(&feu, TypeInfoOf<TypeFeuTest>()); }),
            u"Erreur de lecture du flux");
}

TEST(FormateurTexteLecture, ValeursLues) {
  IPtr<TFormateurLecture> f = Construire<TFormateurLecture>(std::deque<String>{
      u"true", u"false", u"é", u"-128", u"255", u"4294967295", u"-9223372036854775808",
      u"1.5", u"0.25", u"2011-03-15T14:05:09", u"le 2011/3/15 à 14h05m09s", u"abc",
      u"{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}", u"FTORANGE", u"ltDeux"});
  ByteBool b;
  EXPECT_EQ(f->LireBoolean(b), 4);
  EXPECT_TRUE(bool(b));
  f->LireBoolean(b);
  EXPECT_FALSE(bool(b));
  Char c = 0;
  EXPECT_EQ(f->LireChar(c), 2);
  EXPECT_EQ(c, u'é');
  ShortInt si = 0;
  f->LireShortInt(si);
  EXPECT_EQ(si, -128);
  Byte o = 0;
  f->LireByte(o);
  EXPECT_EQ(o, 255);
  Cardinal lw = 0;
  f->LireLongWord(lw);
  EXPECT_EQ(lw, 4294967295u);
  Int64 i64 = 0;
  f->LireInt64(i64);
  EXPECT_EQ(i64, -9223372036854775807LL - 1);
  Extended e = 0;
  f->LireExtended(e);
  EXPECT_EQ(e, 1.5L);
  Single sg = 0;
  EXPECT_EQ(f->LireSingle(sg), 4);
  EXPECT_EQ(sg, 0.25f);
  TDateTime d;
  f->LireDateTime(d);
  EXPECT_EQ(d, EncodeDateTime(2011, 3, 15, 14, 5, 9, 0));
  f->LireDateTime(d);  // what is not a digit is skipped; a short number ends at a non-digit
  EXPECT_EQ(d, EncodeDateTime(2011, 3, 15, 14, 5, 9, 0));
  String s;
  f->LireString(s);
  EXPECT_EQ(s, u"abc");
  TGUID g{};
  f->LireGUID(g);
  EXPECT_EQ(g, QL_GUID("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}"));
  TypeFeuTest feu = TypeFeuTest::ftRouge;
  EXPECT_EQ(f->LireValeur(&feu, TypeInfoOf<TypeFeuTest>()), 8);  // names match in any case
  EXPECT_EQ(feu, TypeFeuTest::ftOrange);
  TypeLargeTest large = TypeLargeTest::ltUn;
  f->LireValeur(&large, TypeInfoOf<TypeLargeTest>());
  EXPECT_EQ(large, TypeLargeTest::ltDeux);
}

TEST(FormateurTexteLecture, Erreurs) {
  const auto lecteur = [](String texte) {
    return IPtr<TFormateurLecture>(Construire<TFormateurLecture>(std::deque<String>{texte}));
  };
  ByteBool b;
  EXPECT_EQ(MessageDe<EConvertError>([&] { lecteur(u"True")->LireBoolean(b); }),
            u"'True' n'est pas une valeur booléenne");
  Char c = 0;
  EXPECT_EQ(MessageDe<EConvertError>([&] { lecteur(u"ab")->LireChar(c); }),
            u"L'expression \"ab\" n'a pas le nombre de caractères attendu.");
  ShortInt si = 0;
  EXPECT_EQ(MessageDe<EConvertError>([&] { lecteur(u"128")->LireShortInt(si); }),
            u"Débordement d'entier");
  Byte o = 0;
  EXPECT_THROW(lecteur(u"-1")->LireByte(o), EConvertError);
  Word w = 0;
  EXPECT_THROW(lecteur(u"65536")->LireWord(w), EConvertError);
  Integer i = 0;
  EXPECT_THROW(lecteur(u"2147483648")->LireLongInt(i), EConvertError);
  Extended e = 0;
  EXPECT_THROW(lecteur(u"1,5")->LireExtended(e), EConvertError);
  TDateTime d;
  EXPECT_EQ(MessageDe<Exception>([&] { lecteur(u"2011-03-15T14:05")->LireDateTime(d); }),
            u"Mauvais format");
  TypeFeuTest feu = TypeFeuTest::ftRouge;
  EXPECT_THROW(lecteur(u"ftBleu")->LireValeur(&feu, TypeInfoOf<TypeFeuTest>()), ERangeError);
  EXPECT_EQ(feu, TypeFeuTest::ftRouge);
}

}  // namespace FormateurTexteTests
