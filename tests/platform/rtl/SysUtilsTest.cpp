#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

using namespace ql;

namespace {

const String NB = u"\u00A0";  // French thousands separator

struct Cas {
  String obtenu;
  String attendu;
};

void Verifier(const std::vector<Cas>& cas) {
  for (size_t i = 0; i < cas.size(); ++i)
    EXPECT_EQ(StringToUtf8(cas[i].obtenu), StringToUtf8(cas[i].attendu)) << "cas " << i;
}

// Runs each call and expects EConvertError; returns the messages.
std::vector<String> Erreurs(const std::vector<std::function<void()>>& essais) {
  std::vector<String> messages;
  for (size_t i = 0; i < essais.size(); ++i) {
    try {
      essais[i]();
      ADD_FAILURE() << "EConvertError attendue, cas " << i;
    } catch (const EConvertError& e) {
      messages.push_back(e.Message());
    }
  }
  return messages;
}

// Installs other current settings for the length of a test.
class SettingsCourants {
 public:
  explicit SettingsCourants(const TFormatSettings& s) : FAncien(TFormatSettings::Courant()) {
    TFormatSettings::DefinirCourant(s);
  }
  ~SettingsCourants() { TFormatSettings::DefinirCourant(FAncien); }

 private:
  TFormatSettings FAncien;
};

}  // namespace

TEST(FormatSettings, FrenchByDefaultAndReplaceable) {
  const TFormatSettings& fs = TFormatSettings::Courant();
  EXPECT_EQ(fs.DecimalSeparator, u',');
  EXPECT_EQ(fs.ThousandSeparator, u'\u00A0');
  EXPECT_EQ(fs.ShortDateFormat, u"dd/mm/yyyy");
  EXPECT_EQ(fs.LongMonthNames[1], u"février");
  EXPECT_EQ(fs.LongMonthNames[11], u"décembre");
  EXPECT_EQ(fs.ShortMonthNames[1], u"févr.");
  EXPECT_EQ(fs.ShortMonthNames[6], u"juil.");
  EXPECT_EQ(fs.ShortMonthNames[7], u"août");
  EXPECT_EQ(fs.LongDayNames[0], u"dimanche");
  EXPECT_EQ(fs.ShortDayNames[6], u"sam.");
  {
    SettingsCourants invariant(TFormatSettings::Invariant());
    EXPECT_EQ(Format(u"%.1f", {1.5}), u"1.5");
    EXPECT_EQ(FloatToStr(1234.5), u"1234.5");
    EXPECT_EQ(DateToStr(EncodeDate(2024, 2, 5)), u"02/05/2024");
  }
  EXPECT_EQ(Format(u"%.1f", {1.5}), u"1,5");
}

TEST(Format, FormatsEachSpecifier) {
  const TFormatSettings inv = TFormatSettings::Invariant();
  Verifier({
      {Format(u"%d", {42}), u"42"},
      {Format(u"%5d|%-5d|", {42, 42}), u"   42|42   |"},
      {Format(u"%.5d", {-12}), u"-00012"},
      {Format(u"%3.5d", {7}), u"00007"},
      {Format(u"%D", {std::numeric_limits<Int64>::min()}), u"-9223372036854775808"},
      {Format(u"%d", {std::numeric_limits<UInt64>::max()}), u"18446744073709551615"},
      {Format(u"%u", {-1}), u"4294967295"},
      {Format(u"%u", {Int64(-5000000000)}), u"18446744068709551616"},
      {Format(u"%x|%.4x|%X", {255, 255, -1}), u"FF|00FF|FFFFFFFF"},
      {Format(u"%x", {Int64(-5000000000)}), u"FFFFFFFED5FA0E00"},
      {Format(u"%s|%.2s|%5s|%-5s|", {u"abc", u"abc", u"abc", u"abc"}), u"abc|ab|  abc|abc  |"},
      {Format(u"%s%s", {Char(u'x'), String(u"é")}), u"xé"},
      {Format(u"100%% %s", {u"sûr"}), u"100% sûr"},
      {Format(u"%1:s %0:s %s", {u"a", u"b"}), u"b a b"},
      {Format(u"%s %s %0:s %s", {u"a", u"b"}), u"a b a b"},
      {Format(u"%*d|%-*d|", {5, 42, 4, 7}), u"   42|7   |"},
      {Format(u"%*.*f", {8, 3, 3.14159}), u"   3,142"},
      {Format(u"%f|%.0f|%.1f", {2.5, 2.5, 0.05}), u"2,50|3|0,1"},
      {Format(u"%.2f|%.2f|%.0f|%.0f", {2.675, 0.125, 0.5, -2.5}), u"2,67|0,13|1|-3"},
      {Format(u"%.2f", {-0.001}), u"0,00"},
      {Format(u"%n|%.0n", {1234567.891, 999.5}),
       u"1" + NB + u"234" + NB + u"567,89|1" + NB + u"000"},
      {Format(u"%m|%m|%.0m", {1234.5, -1234.5, 3.0}),
       u"1" + NB + u"234,50 €|-1" + NB + u"234,50 €|3 €"},
      {Format(u"%e|%.3e", {1234.5678, -0.000123456}), u"1,23456780000000E+003|-1,23E-004"},
      {Format(u"%g|%g|%g", {1234.5678, 0.5, 100.0}), u"1234,5678|0,5|100"},
      {Format(u"%p", {reinterpret_cast<const void*>(0x1234)}), u"0000000000001234"},
      {Format(u"%.2f|%n", {1.5, 1234.5}, inv), u"1.50|1234.50"},
      {Format(u"sans argument", {}), u"sans argument"},
  });
}

TEST(Format, RejectsMismatchedOrMissingArguments) {
  const auto messages = Erreurs({
      [] { Format(u"%d", {1.5}); },
      [] { Format(u"%f", {1}); },
      [] { Format(u"%s", {1}); },
      [] { Format(u"%d", {u"x"}); },
      [] { Format(u"%d", {}); },
      [] { Format(u"%d %d", {1}); },
      [] { Format(u"%y", {1}); },
      [] { Format(u"abc%", {}); },
      [] {
        Format(u"%*d", {u"x", 1});
      },
      [] { Format(u"%s", {true}); },
      [] {
        Format(u"%2:s", {u"a", u"b"});
      },
      [] { Format(u"%p", {1}); },
      [] { Format(u"%99999999d", {1}); },
  });
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], u"Format '%d' invalide ou incompatible avec l'argument");
  EXPECT_EQ(Erreurs({[] { Format(u"0123456789012345678901234567890123456789%d", {u"x"}); }}),
            std::vector<String>{u"Format '0123456789012345678901234567890' invalide ou "
                                u"incompatible avec l'argument"});
}

TEST(FloatToStr, FifteenSignificantDigitsInGeneralForm) {
  const long double inf = std::numeric_limits<long double>::infinity();
  Verifier({
      {FloatToStr(0), u"0"},
      {FloatToStr(-0.0), u"0"},
      {FloatToStr(1), u"1"},
      {FloatToStr(-1.5), u"-1,5"},
      {FloatToStr(0.1), u"0,1"},
      {FloatToStr(0.1 + 0.2), u"0,3"},
      {FloatToStr(1.0 / 3), u"0,333333333333333"},
      {FloatToStr(2.0 / 3), u"0,666666666666667"},
      {FloatToStr(2.675), u"2,675"},
      {FloatToStr(100), u"100"},
      {FloatToStr(1e14), u"100000000000000"},
      {FloatToStr(1e15), u"1E15"},
      {FloatToStr(1234567890123456.0), u"1,23456789012346E15"},
      {FloatToStr(999999999999999.9), u"1E15"},
      {FloatToStr(1e20), u"1E20"},
      {FloatToStr(-1e300), u"-1E300"},
      {FloatToStr(1e4000L), u"1E4000"},
      {FloatToStr(0.0001), u"0,0001"},
      {FloatToStr(0.000123), u"0,000123"},
      {FloatToStr(0.00001), u"1E-5"},
      {FloatToStr(1.5e-5), u"1,5E-5"},
      {FloatToStr(std::numeric_limits<double>::max()), u"1,79769313486232E308"},
      {FloatToStr(inf), u"INF"},
      {FloatToStr(-inf), u"-INF"},
      {FloatToStr(std::nanl("")), u"NAN"},
      {FloatToStr(1.5, TFormatSettings::Invariant()), u"1.5"},
  });
}

TEST(FloatToStrF, EachFloatFormat) {
  using F = TFloatFormat;
  Verifier({
      {FloatToStrF(1234.5678, F::ffFixed, 15, 2), u"1234,57"},
      {FloatToStrF(1.005, F::ffFixed, 15, 2), u"1,00"},
      {FloatToStrF(0.5, F::ffFixed, 15, 0), u"1"},
      {FloatToStrF(-0.001, F::ffFixed, 15, 2), u"0,00"},
      {FloatToStrF(0, F::ffFixed, 15, 3), u"0,000"},
      {FloatToStrF(1e20, F::ffFixed, 15, 2), u"1E20"},
      {FloatToStrF(1234.5678, F::ffNumber, 15, 2), u"1" + NB + u"234,57"},
      {FloatToStrF(-1234567, F::ffNumber, 15, 0), u"-1" + NB + u"234" + NB + u"567"},
      {FloatToStrF(123, F::ffNumber, 15, 1), u"123,0"},
      {FloatToStrF(-1234.5, F::ffCurrency, 15, 2), u"-1" + NB + u"234,50 €"},
      {FloatToStrF(0.004, F::ffCurrency, 15, 2), u"0,00 €"},
      {FloatToStrF(1234.5678, F::ffExponent, 4, 2), u"1,235E+03"},
      {FloatToStrF(-0.00012, F::ffExponent, 3, 0), u"-1,20E-4"},
      {FloatToStrF(0, F::ffExponent, 3, 2), u"0,00E+00"},
      {FloatToStrF(1234.5678, F::ffGeneral, 4, 0), u"1235"},
      {FloatToStrF(12345.678, F::ffGeneral, 4, 2), u"1,235E04"},
      {FloatToStrF(0.00001234, F::ffGeneral, 15, 3), u"1,234E-005"},
  });
  TFormatSettings dollars = TFormatSettings::Invariant();
  dollars.CurrencyString = u"$";
  const struct {
    Byte pos, neg;
    String positif, negatif;
  } placements[] = {
      {0, 0, u"$1.50", u"($1.50)"},
      {1, 5, u"1.50$", u"-1.50$"},
      {2, 9, u"$ 1.50", u"-$ 1.50"},
      {3, 15, u"1.50 $", u"(1.50 $)"},
  };
  for (const auto& p : placements) {
    dollars.CurrencyFormat = p.pos;
    dollars.NegCurrFormat = p.neg;
    EXPECT_EQ(FloatToStrF(1.5, F::ffCurrency, 15, 2, dollars), p.positif);
    EXPECT_EQ(FloatToStrF(-1.5, F::ffCurrency, 15, 2, dollars), p.negatif);
  }
}

TEST(FormatFloat, PlaceholdersSectionsAndLiterals) {
  Verifier({
      {FormatFloat(u"0.00", 1.005), u"1,00"},  // the double lies below 1.005
      {FormatFloat(u"0.00", 2.675), u"2,67"},
      {FormatFloat(u"0.00", 0.125), u"0,13"},
      {FormatFloat(u"0.00", -0.125), u"-0,13"},
      {FormatFloat(u"0.000", 1.0005), u"1,000"},
      {FormatFloat(u"0.00", 1234.5), u"1234,50"},
      {FormatFloat(u"0", 0.5), u"1"},
      {FormatFloat(u"0", 2.5), u"3"},
      {FormatFloat(u"0", -2.5), u"-3"},
      {FormatFloat(u"0.00", -0.001), u"0,00"},
      {FormatFloat(u"#,##0.00", 1234567.891), u"1" + NB + u"234" + NB + u"567,89"},
      {FormatFloat(u"#,##0.00", -1234.5), u"-1" + NB + u"234,50"},
      {FormatFloat(u"#,##0.00", 0.5), u"0,50"},
      {FormatFloat(u"#,##0", 999.5), u"1" + NB + u"000"},
      {FormatFloat(u"#.##", 0.5), u",5"},
      {FormatFloat(u"0.##", 1), u"1"},
      {FormatFloat(u"0.0#", 1.256), u"1,26"},
      {FormatFloat(u"0.0#", 1.2), u"1,2"},
      {FormatFloat(u"0.##", 1.05), u"1,05"},
      {FormatFloat(u"#", 0), u""},
      {FormatFloat(u"0", 0), u"0"},
      {FormatFloat(u"000", 7), u"007"},
      {FormatFloat(u"00-00", 1234), u"12-34"},
      {FormatFloat(u"0-0", 12345), u"1234-5"},
      {FormatFloat(u".00", 12.346), u"12,35"},
      {FormatFloat(u"0.0000000000000000000", 1.0 / 3), u"0,3333333333333330000"},
      {FormatFloat(u"0", 1e20), u"100000000000000000000"},
      {FormatFloat(u"0.00E+00", 1234.5), u"1,23E+03"},
      {FormatFloat(u"0.00E-00", 1234.5), u"1,23E03"},
      {FormatFloat(u"0.00e-00", 0.00012345), u"1,23e-04"},
      {FormatFloat(u"0.0E+0", 0), u"0,0E+0"},
      {FormatFloat(u"00.0E+0", 5), u"50,0E-1"},
      {FormatFloat(u"0.##E+000", -99999), u"-1E+005"},
      {FormatFloat(u"0.00;(0.00)", -5), u"(5,00)"},
      {FormatFloat(u"0.00;(0.00)", 0), u"0,00"},
      {FormatFloat(u"0.00;;Zéro", 0), u"Zéro"},
      {FormatFloat(u"0.00;(0.00);Zéro", -0.001), u"Zéro"},
      {FormatFloat(u"0.00;", -1.5), u"-1,50"},
      {FormatFloat(u"'Total : '0.00", 5), u"Total : 5,00"},
      {FormatFloat(u"\"x;y\"0", 3), u"x;y3"},
      {FormatFloat(u"0' h'", -2), u"-2 h"},
      {FormatFloat(u"", 1.5), u"1,5"},
      {FormatFloat(u";0", 1.5), u"1,5"},
      {FormatFloat(u"0.00", 1.5, TFormatSettings::Invariant()), u"1.50"},
      {FormatFloat(u"#,##0", 1234567, TFormatSettings::Invariant()), u"1234567"},
  });
}

TEST(IntToStr, AndHexadecimal) {
  Verifier({
      {IntToStr(0), u"0"},
      {IntToStr(-5), u"-5"},
      {IntToStr(std::numeric_limits<Int64>::min()), u"-9223372036854775808"},
      {UIntToStr(std::numeric_limits<UInt64>::max()), u"18446744073709551615"},
      {IntToHex(255, 4), u"00FF"},
      {IntToHex(0, 0), u"0"},
      {IntToHex(-1, 1), u"FFFFFFFF"},
      {IntToHex(Int64(-1), 1), u"FFFFFFFFFFFFFFFF"},
      {IntToHex(SmallInt(-2), 4), u"FFFFFFFE"},
      {IntToHex(Word(0xABCD), 2), u"ABCD"},
      {IntToHex(std::numeric_limits<UInt64>::max(), 20), u"0000FFFFFFFFFFFFFFFF"},
      {BoolToStr(true), u"-1"},
      {BoolToStr(false), u"0"},
      {BoolToStr(true, true), u"True"},
      {BoolToStr(false, true), u"False"},
  });
}

TEST(StrToInt, ReadsWhatTheOriginalAccepts) {
  const struct {
    const Char* texte;
    Integer attendu;
  } bons[] = {
      {u"42", 42},
      {u"  42", 42},
      {u"-42", -42},
      {u"+42", 42},
      {u"007", 7},
      {u"0", 0},
      {u"$FF", 255},
      {u"0x1f", 31},
      {u"0X1F", 31},
      {u"x10", 16},
      {u"-$10", -16},
      {u"$FFFFFFFF", -1},
      {u"2147483647", 2147483647},
      {u"-2147483648", std::numeric_limits<Integer>::min()},
  };
  for (const auto& c : bons) {
    EXPECT_EQ(StrToInt(c.texte), c.attendu) << StringToUtf8(c.texte);
    EXPECT_EQ(StrToIntDef(c.texte, 99), c.attendu);
  }
  const Char* const mauvais[] = {
      u"",           u" ",   u"42 ",  u"4 2", u"abc", u"2147483648", u"-2147483649", u"$", u"0x",
      u"$100000000", u"1.5", u"\t42", u"+",   u"--1", u"1e3",        u"- 1",         u"$G"};
  for (const Char* texte : mauvais) {
    Integer v;
    EXPECT_FALSE(TryStrToInt(texte, v)) << StringToUtf8(texte);
    EXPECT_EQ(StrToIntDef(texte, 99), 99);
  }
  EXPECT_EQ(Erreurs({[] { StrToInt(u" abc"); }}),
            std::vector<String>{u"' abc' n'est pas une valeur entière correcte"});

  EXPECT_EQ(StrToInt64(u"9223372036854775807"), std::numeric_limits<Int64>::max());
  EXPECT_EQ(StrToInt64(u"-9223372036854775808"), std::numeric_limits<Int64>::min());
  EXPECT_EQ(StrToInt64(u"$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(StrToInt64(u"4294967296"), 4294967296);
  Int64 v;
  EXPECT_FALSE(TryStrToInt64(u"9223372036854775808", v));
  EXPECT_FALSE(TryStrToInt64(u"$10000000000000000", v));
  EXPECT_THROW(StrToInt64(u"x"), EConvertError);
}

TEST(StrToFloat, UsesTheSettingsDecimalSeparator) {
  const struct {
    const Char* texte;
    long double attendu;
  } bons[] = {
      {u"1,5", 1.5L},       {u" -1,5 ", -1.5L}, {u"+2", 2}, {u"1,5E3", 1500},
      {u"1,5e-3", 0.0015L}, {u",5", 0.5L},      {u"5,", 5}, {u"1E400", 1e400L},
      {u"1e-6000", 0},      {u"007", 7},        {u"-0", 0},
  };
  for (const auto& c : bons) EXPECT_EQ(StrToFloat(c.texte), c.attendu) << StringToUtf8(c.texte);
  EXPECT_EQ(StrToFloat(u"0,1"), 0.1L);  // nearest long double, not a double widened

  const Char* const mauvais[] = {u"1.5",
                                 u"",
                                 u" ",
                                 u"abc",
                                 u"1,5x",
                                 u"E5",
                                 u",",
                                 u"1E",
                                 u"1 000",
                                 u"1,5,5",
                                 u"1e99999",
                                 u"1"
                                 "\u00A0"
                                 "000"};
  for (const Char* texte : mauvais) {
    Extended v;
    EXPECT_FALSE(TryStrToFloat(texte, v)) << StringToUtf8(texte);
  }
  EXPECT_EQ(StrToFloatDef(u"x", 2.5), 2.5L);
  EXPECT_EQ(StrToFloat(u"1.5", TFormatSettings::Invariant()), 1.5L);
  Extended v;
  EXPECT_FALSE(TryStrToFloat(u"1,5", v, TFormatSettings::Invariant()));
  EXPECT_EQ(Erreurs({[] { StrToFloat(u"1.5"); }}),
            std::vector<String>{u"'1.5' n'est pas une valeur à virgule flottante correcte"});
}

TEST(FormatDateTime, PatternsOfTheOriginal) {
  const TDateTime d = EncodeDateTime(2024, 2, 5, 14, 7, 9, 45);  // a Monday
  const TDateTime minuit = EncodeDate(2024, 2, 5);
  TFormatSettings tirets = TFormatSettings::Francais();
  tirets.DateSeparator = u'-';
  tirets.TimeSeparator = u'h';
  Verifier({
      {FormatDateTime(u"dd/mm/yyyy", d), u"05/02/2024"},
      {FormatDateTime(u"d/m/yy", d), u"5/2/24"},
      {FormatDateTime(u"yyy y", d), u"2024 24"},
      {FormatDateTime(u"ddd dddd", d), u"lun. lundi"},
      {FormatDateTime(u"mmm mmmm MMMMM", d), u"févr. février février"},
      {FormatDateTime(u"ddddd", d), u"05/02/2024"},
      {FormatDateTime(u"dddddd", d), u"lundi 5 février 2024"},
      {FormatDateTime(u"hh:nn:ss.zzz", d), u"14:07:09.045"},
      {FormatDateTime(u"h:n:s.z", d), u"14:7:9.45"},
      {FormatDateTime(u"hh:mm", d), u"14:07"},
      {FormatDateTime(u"hh mm mm", d), u"14 07 02"},
      {FormatDateTime(u"mm hh", d), u"02 14"},
      {FormatDateTime(u"c", d), u"05/02/2024 14:07:09"},
      {FormatDateTime(u"c", minuit), u"05/02/2024"},
      {FormatDateTime(u"t|tt", d), u"14:07|14:07:09"},
      {FormatDateTime(u"hh:nn am/pm", d), u"02:07 pm"},
      {FormatDateTime(u"h a/p", d), u"2 p"},
      {FormatDateTime(u"hh AM/PM", minuit), u"12 AM"},
      {FormatDateTime(u"h ampm|", d), u"2 |"},
      {FormatDateTime(u"aaa aaaa", d), u"lun. lundi"},
      {FormatDateTime(u"'le' d mmmm 'à' h\"h\"nn", d), u"le 5 février à 14h07"},
      {FormatDateTime(u"hh 'a' hh", d), u"14 a 14"},
      {FormatDateTime(u"dd/mm/yyyy hh:nn", d, tirets), u"05-02-2024 14h07"},
      {FormatDateTime(u"dd/mm/yyyy hh:nn", TDateTime(-1.25)), u"29/12/1899 06:00"},
      {FormatDateTime(u"", TDateTime(0)), u"30/12/1899"},
      {DateToStr(d), u"05/02/2024"},
      {TimeToStr(d), u"14:07:09"},
      {DateTimeToStr(d), u"05/02/2024 14:07:09"},
      {DateTimeToStr(minuit), u"05/02/2024"},
      {DateTimeToStr(TDateTime(0)), u"30/12/1899"},
  });
  // A short date format that refers to itself expands one level only, never forever.
  TFormatSettings boucle = TFormatSettings::Francais();
  boucle.ShortDateFormat = u"ddddd|";
  EXPECT_EQ(FormatDateTime(u"ddddd", d, boucle), u"|");
}

TEST(StrToDate, ReadsInTheOrderOfTheShortDateFormat) {
  const Word annee = CurrentYear();
  const auto date = [](Word a, Word m, Word j) { return EncodeDate(a, m, j); };
  const auto deuxChiffres = [](Integer a) { return Format(u"5/2/%.2d", {a % 100}); };
  EXPECT_EQ(StrToDate(u"05/02/2024"), date(2024, 2, 5));
  EXPECT_EQ(StrToDate(u" 5 / 2 / 2024 "), date(2024, 2, 5));
  EXPECT_EQ(StrToDate(u"5/2/2024/"), date(2024, 2, 5));
  EXPECT_EQ(StrToDate(u"29/2/2024"), date(2024, 2, 29));
  EXPECT_EQ(StrToDate(u"5/2"), date(annee, 2, 5));
  // Two-digit years fall within 50 years before and 49 after the current year.
  EXPECT_EQ(StrToDate(deuxChiffres(annee - 50)), date(Word(annee - 50), 2, 5));
  EXPECT_EQ(StrToDate(deuxChiffres(annee + 49)), date(Word(annee + 49), 2, 5));
  EXPECT_EQ(StrToDate(deuxChiffres(annee)), date(annee, 2, 5));
  TFormatSettings siecle = TFormatSettings::Francais();
  siecle.TwoDigitYearCenturyWindow = 0;
  EXPECT_EQ(StrToDate(deuxChiffres(annee - 1 - annee % 100 + 100), siecle),
            date(Word(annee / 100 * 100 + 99), 2, 5));

  const TFormatSettings inv = TFormatSettings::Invariant();
  EXPECT_EQ(StrToDate(u"02/05/2024", inv), date(2024, 2, 5));
  TFormatSettings iso = TFormatSettings::Francais();
  iso.ShortDateFormat = u"yyyy-mm-dd";
  iso.DateSeparator = u'-';
  EXPECT_EQ(StrToDate(u"2024-02-05", iso), date(2024, 2, 5));

  const Char* const mauvais[] = {
      u"29/02/2023", u"32/01/2024", u"05-02-2024",  u"05/02/2024x", u"",          u"5",
      u"5/",         u"a/b/c",      u"05/02/20245", u"0/1/2024",    u"1/13/2024", u"1/1/0000"};
  for (const Char* texte : mauvais) {
    TDateTime d;
    EXPECT_FALSE(TryStrToDate(texte, d)) << StringToUtf8(texte);
  }
  EXPECT_EQ(Erreurs({[] { StrToDate(u"32/01/2024"); }}),
            std::vector<String>{u"'32/01/2024' n'est pas une date correcte"});
}

TEST(StrToTime, ReadsHoursMinutesSecondsAndMarkers) {
  const struct {
    const Char* texte;
    TDateTime attendu;
  } bons[] = {
      {u"14:07", EncodeTime(14, 7, 0, 0)},        {u"14:07:09", EncodeTime(14, 7, 9, 0)},
      {u"14:07:09,45", EncodeTime(14, 7, 9, 45)},  // a count of milliseconds, as the original
      {u" 9 ", EncodeTime(9, 0, 0, 0)},           {u"2 PM", EncodeTime(14, 0, 0, 0)},
      {u"12 am", EncodeTime(0, 0, 0, 0)},         {u"12:30 pm", EncodeTime(12, 30, 0, 0)},
      {u"AM 9:15", EncodeTime(9, 15, 0, 0)},
  };
  for (const auto& c : bons) EXPECT_EQ(StrToTime(c.texte), c.attendu) << StringToUtf8(c.texte);
  const Char* const mauvais[] = {u"24:00", u"13 PM", u"0 AM",        u"14:",  u"14:60",
                                 u"abc",   u"",      u"14:07:09.45", u"14h07"};
  for (const Char* texte : mauvais) {
    TDateTime d;
    EXPECT_FALSE(TryStrToTime(texte, d)) << StringToUtf8(texte);
  }
  EXPECT_EQ(Erreurs({[] { StrToTime(u"25:00"); }}),
            std::vector<String>{u"'25:00' n'est pas une heure correcte"});
}
