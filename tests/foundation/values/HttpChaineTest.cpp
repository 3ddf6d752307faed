#include <gtest/gtest.h>

#include "foundation/values/Domaine.h"
#include "foundation/values/HttpChaine.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

using H = _THttpChaine;

TEST(HttpChaine, DecodageInformation) {
  String texte = u"a;b;c";
  EXPECT_EQ(H::DecodageInformation(texte, u";"), u"a");
  EXPECT_EQ(texte, u"b;c");
  texte = u"a;b;c";
  EXPECT_EQ(H::DecodageInformation(texte, u"|"), u"a;b;c");
  EXPECT_EQ(texte, u"");
  texte = u"x::y::";
  EXPECT_EQ(H::DecodageInformation(texte, u"::"), u"x");
  EXPECT_EQ(H::DecodageInformation(texte, u"::"), u"y");
  EXPECT_EQ(texte, u"");
}

TEST(HttpChaine, DecoderLesChamps) {
  String texte = u"nom;12;x;-3;7";
  String s;
  Integer i = 0;
  Cardinal c = 99;
  EXPECT_TRUE(H::DecoderString(texte, u";", s));
  EXPECT_EQ(s, u"nom");
  EXPECT_TRUE(H::DecoderInteger(texte, u";", i));
  EXPECT_EQ(i, 12);
  EXPECT_FALSE(H::DecoderInteger(texte, u";", i));  // "x" is consumed all the same
  EXPECT_FALSE(H::DecoderCardinal(texte, u";", c));
  EXPECT_EQ(c, 99u);
  EXPECT_TRUE(H::DecoderCardinal(texte, u";", c));
  EXPECT_EQ(c, 7u);
  EXPECT_EQ(texte, u"");
}

TEST(HttpChaine, Booleens) {
  struct Cas {
    const char16_t* texte;
    bool valeur;
  };
  for (const Cas& cas : {Cas{u"1", true}, Cas{u"True", true}, Cas{u"tRUe", true},
                         Cas{u"yes", false}, Cas{u"0", false}, Cas{u"", false},
                         Cas{u"true ", false}, Cas{u"11", false}})
    EXPECT_EQ(H::StringToBoolean(cas.texte), cas.valeur);
  EXPECT_EQ(H::BooleanToString(true), u"true");
  EXPECT_EQ(H::BooleanToString(false), u"false");
}

TEST(HttpChaine, Ensembles) {
  const TypeEnsemble e{0, 1, 3, 87};
  EXPECT_EQ(H::TypeEnsembleToString(e, 5), u"10100");  // element 0 has no position
  const String long90 = H::TypeEnsembleToString(e, 90);
  ASSERT_EQ(long90.size(), 90u);
  EXPECT_EQ(long90.substr(84), u"001000");
  EXPECT_EQ(H::TypeEnsembleToString(e, 0), u"");

  TypeEnsemble lu{5};
  H::StringToTypeEnsemble(u"10100111", 5, lu);
  EXPECT_EQ(lu, (TypeEnsemble{1, 3}));
  H::StringToTypeEnsemble(String(100, u'1'), 200, lu);
  EXPECT_EQ(lu.Count(), 87);
  EXPECT_FALSE(lu.Contains(0));
  EXPECT_TRUE(lu.Contains(87));
}

TEST(HttpChaine, Domaines) {
  TypeDomaine d;
  d.Inclure(1);
  d.Inclure(52);
  EXPECT_EQ(H::TypeDomaineToString(d), u"1" + String(50, u'0') + u"1");
  TypeDomaine lu;
  H::StringToTypeDomaine(u"01012", lu);
  TypeDomaine attendu;
  attendu.Inclure(2);
  attendu.Inclure(4);
  EXPECT_EQ(lu, attendu);
  H::StringToTypeDomaine(H::TypeDomaineToString(d) + u"111", lu);
  EXPECT_EQ(lu, d);

  TypeDomaine courte;
  courte.InclureIntervalle(1, 3);
  courte.Inclure(7);
  EXPECT_EQ(H::TypeDomaineToStringCourte(courte), u"[1..3,7]");
  H::StringCourteToTypeDomaine(u"[1..3,7]", lu);
  EXPECT_EQ(lu, courte);
  for (const char16_t* illisible : {u"[1..3,x]", u"[0]", u"1..3", u""}) {
    lu = d;
    H::StringCourteToTypeDomaine(illisible, lu);
    EXPECT_TRUE(lu.EstVide());
  }
}

TEST(HttpChaine, Couleurs) {
  const TColor couleur = 0x563412;  // red 12, green 34, blue 56
  EXPECT_EQ(H::TColorToString(couleur), u"#123456");
  EXPECT_EQ(H::TColorToString(0xFFFFFF), u"#FFFFFF");
  EXPECT_EQ(H::StringToTColor(u"#123456"), couleur);
  EXPECT_EQ(H::StringToTColor(u"123456"), couleur);
  EXPECT_EQ(H::StringToTColor(u"#a0b0c0"), 0xC0B0A0);
  EXPECT_THROW(H::StringToTColor(u"#12345G"), EConvertError);
  EXPECT_THROW(H::StringToTColor(u"#"), EConvertError);
}

TEST(HttpChaine, Entiers) {
  struct Cas {
    const char16_t* texte;
    Cardinal cardinal;
    Integer entier;
  };
  for (const Cas& cas : {Cas{u"12", 12u, 12}, Cas{u"-1", 0u, -1}, Cas{u"abc", 0u, 0},
                         Cas{u"4294967295", 4294967295u, -1}, Cas{u"4294967297", 1u, 1},
                         Cas{u"", 0u, 0}}) {
    EXPECT_EQ(H::StringToCardinal(cas.texte), cas.cardinal);
    EXPECT_EQ(H::StringToInteger(cas.texte), cas.entier);
  }
  EXPECT_EQ(H::CardinalToString(7, 3), u"007");
  EXPECT_EQ(H::CardinalToString(1234, 2), u"1234");
  EXPECT_EQ(H::CardinalToString(4294967295u, 0), u"4294967295");
  EXPECT_EQ(H::IntegerToString(42, 5), u"00042");
  EXPECT_EQ(H::IntegerToString(-5, 3), u"-05");
  EXPECT_EQ(H::IntegerToString(-5, 0), u"-5");
  EXPECT_EQ(H::IntegerToString(-2147483647 - 1, 12), u"-02147483648");
}

TEST(HttpChaine, Dates) {
  const TDateTime matin = EncodeDateTime(2011, 9, 5, 8, 30, 0, 0);
  EXPECT_EQ(H::TDateTimeToString(false, matin), u"05/09/2011");
  EXPECT_EQ(H::TDateTimeToString(true, matin), u"05/09/2011 08:30:00");
  EXPECT_EQ(H::TDateTimeToString(true, EncodeDate(2011, 9, 5)), u"05/09/2011");

  struct Cas {
    const char16_t* texte;
    bool avecHeure;
    TDateTime attendu;
  };
  for (const Cas& cas : {
           Cas{u"05.09.2011 08:30", true, matin},
           Cas{u"05.09.2011 08:30", false, EncodeDate(2011, 9, 5)},
           Cas{u"5/9/2011 8:30:15", true, EncodeDateTime(2011, 9, 5, 8, 30, 15, 0)},
           Cas{u"05/09/2011 08", true, EncodeDateTime(2011, 9, 5, 8, 0, 0, 0)},
           Cas{u"05/09/2011 8:x", false, EncodeDate(2011, 9, 5)},
           Cas{u"05/09/2011 8:x", true, TDateTime()},
           Cas{u"05/09/2011 25:00", true, TDateTime()},
           Cas{u"31/02/2011", false, TDateTime()},
           Cas{u"05/09", false, TDateTime()},
           Cas{u"05/09/70000", false, TDateTime()},
           Cas{u"", true, TDateTime()},
       })
    EXPECT_EQ(H::StringToTDateTime(cas.texte, cas.avecHeure), cas.attendu);
}

TEST(HttpChaine, AlignementsEtStyles) {
  EXPECT_EQ(H::StringToTAlignment(u"taCenter"), TAlignment::taCenter);
  EXPECT_EQ(H::StringToTAlignment(u"taRightJustify"), TAlignment::taRightJustify);
  EXPECT_EQ(H::StringToTAlignment(u"tacenter"), TAlignment::taLeftJustify);
  EXPECT_EQ(H::StringToTAlignment(u""), TAlignment::taLeftJustify);
  for (const TAlignment a :
       {TAlignment::taLeftJustify, TAlignment::taRightJustify, TAlignment::taCenter})
    EXPECT_EQ(H::StringToTAlignment(H::TAlignmentToString(a)), a);
  EXPECT_EQ(H::TAlignmentToString(TAlignment::taLeftJustify), u"taLeftJustify");

  const TFontStyles styles = H::StringToTFontStyles(u"fsStrikeOut,fsItalic fsBold");
  EXPECT_EQ(styles, (TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic,
                                 TFontStyle::fsStrikeOut}));
  EXPECT_EQ(H::TFontStylesToString(styles), u"fsBoldfsItalicfsStrikeOut");
  EXPECT_EQ(H::TFontStylesToString(TFontStyles{}), u"");
  EXPECT_TRUE(H::StringToTFontStyles(u"bold").Empty());
}

TEST(HttpChaine, ChampsDeBitsEtReels) {
  EXPECT_EQ(H::TypeChampsDeBitsToString({true, false, true, true}), u"1011");
  EXPECT_EQ(H::TypeChampsDeBitsToString({}), u"");

  EXPECT_DOUBLE_EQ(H::StringToDouble(u"3,5"), 3.5);
  EXPECT_DOUBLE_EQ(H::StringToDouble(u"-0,25"), -0.25);
  EXPECT_EQ(H::StringToDouble(u"3.5"), 0.0);
  EXPECT_EQ(H::StringToDouble(u"abc"), 0.0);
  EXPECT_EQ(H::DoubleToString(3.5), u"3,5");
  EXPECT_EQ(H::DoubleToString(0.1), u"0,1");
  EXPECT_EQ(H::DoubleToString(-2), u"-2");
}

TEST(HttpChaine, SetOfToString) {
  const TFontStyles styles{TFontStyle::fsBold, TFontStyle::fsStrikeOut};
  EXPECT_EQ(H::SetOfToString(&styles, TypeInfoOf<TFontStyles>()), u"9");
  using Ensemble32 = SetOf<Byte, 0, 31>;
  const Ensemble32 large{0, 31};
  EXPECT_EQ(H::SetOfToString(&large, TypeInfoOf<Ensemble32>()), u"2147483649");
  const TypeDomaineHebdomadaire semaines{1};  // 7 bytes
  EXPECT_EQ(H::SetOfToString(&semaines, TypeInfoOf<TypeDomaineHebdomadaire>()), u"");
  const Integer entier = 3;
  EXPECT_EQ(H::SetOfToString(&entier, TypeInfoOf<Integer>()), u"");
}

TEST(HttpChaine, FormaterNombre) {
  const TFormatSettings avant = TFormatSettings::Courant();
  TFormatSettings point = avant;
  point.DecimalSeparator = u'.';
  TFormatSettings::DefinirCourant(point);
  EXPECT_EQ(H::FormaterNombre(u"1,5 et 2.5"), u"1.5 et 2.5");
  TFormatSettings virgule = avant;
  virgule.DecimalSeparator = u',';
  TFormatSettings::DefinirCourant(virgule);
  EXPECT_EQ(H::FormaterNombre(u"1,5 et 2.5"), u"1,5 et 2,5");
  TFormatSettings::DefinirCourant(avant);
}
