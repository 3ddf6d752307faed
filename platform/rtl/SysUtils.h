// Text forms of numbers and dates, with the original's format strings and regional settings.
#pragma once

#include <initializer_list>
#include <variant>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

// Regional settings. The process has one current object, French by default; tests may install
// another with TFormatSettings::DefinirCourant.
struct TFormatSettings {
  Char DecimalSeparator = u',';
  Char ThousandSeparator = u'\u00A0';  // no-break space
  Char DateSeparator = u'/';
  Char TimeSeparator = u':';
  String ShortDateFormat = u"dd/mm/yyyy";
  String LongDateFormat = u"dddd d mmmm yyyy";
  String ShortTimeFormat = u"hh:nn";
  String LongTimeFormat = u"hh:nn:ss";
  String TimeAMString = u"";
  String TimePMString = u"";
  String CurrencyString = u"€";
  Byte CurrencyFormat = 3;  // "1 € " placement code of the original: 3 = number, space, symbol
  Byte CurrencyDecimals = 2;
  String ShortMonthNames[12];
  String LongMonthNames[12];
  String ShortDayNames[7];  // index 0 = Sunday
  String LongDayNames[7];

  static TFormatSettings Francais();
  // Settings that use '.' as decimal separator and no thousands separator (file formats).
  static TFormatSettings Invariant();
  static const TFormatSettings& Courant();
  static void DefinirCourant(const TFormatSettings& s);
};

// An argument of Format: integer, real, text, character, pointer or Boolean.
using TVarRec = std::variant<Int64, UInt64, long double, String, Char, const void*, bool>;

struct FormatArg {
  TVarRec Valeur;
  FormatArg(int v) : Valeur(Int64(v)) {}
  FormatArg(long v) : Valeur(Int64(v)) {}
  FormatArg(long long v) : Valeur(Int64(v)) {}
  FormatArg(unsigned v) : Valeur(UInt64(v)) {}
  FormatArg(unsigned long v) : Valeur(UInt64(v)) {}
  FormatArg(unsigned long long v) : Valeur(UInt64(v)) {}
  FormatArg(short v) : Valeur(Int64(v)) {}
  FormatArg(unsigned short v) : Valeur(UInt64(v)) {}
  FormatArg(signed char v) : Valeur(Int64(v)) {}
  FormatArg(unsigned char v) : Valeur(UInt64(v)) {}
  FormatArg(double v) : Valeur((long double)v) {}
  FormatArg(long double v) : Valeur(v) {}
  FormatArg(float v) : Valeur((long double)v) {}
  FormatArg(const String& v) : Valeur(v) {}
  FormatArg(StringView v) : Valeur(String(v)) {}
  FormatArg(const Char* v) : Valeur(String(v)) {}
  FormatArg(Char v) : Valeur(v) {}
  FormatArg(bool v) : Valeur(v) {}
  FormatArg(const void* v) : Valeur(v) {}
};

// The original's Format: %[index:][-][width][.prec]type with types d u e f g n m p s x, and %%.
// A specifier that does not match its argument, or a missing argument, raises EConvertError
// with the original's message ("Format '%s' invalide ou incompatible avec l'argument").
String Format(StringView fmt, std::initializer_list<FormatArg> args);
String Format(StringView fmt, std::initializer_list<FormatArg> args, const TFormatSettings& fs);

String IntToStr(Int64 v);
String UIntToStr(UInt64 v);
String IntToHex(UInt64 v, Integer digits);
// Raises EConvertError "'%s' n'est pas une valeur entière correcte" on bad text.
Integer StrToInt(StringView s);
Int64 StrToInt64(StringView s);
Integer StrToIntDef(StringView s, Integer defaut);
bool TryStrToInt(StringView s, Integer& out);
bool TryStrToInt64(StringView s, Int64& out);

// General 15-significant-digit form, as the original's FloatToStr.
String FloatToStr(Extended v);
String FloatToStr(Extended v, const TFormatSettings& fs);
enum class TFloatFormat : Byte { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };
String FloatToStrF(Extended v, TFloatFormat format, Integer precision, Integer digits);
String FloatToStrF(Extended v, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& fs);
// Custom numeric formats: sections ";", '0', '#', '.', ',', 'E+', 'E-', quoted text.
String FormatFloat(StringView format, Extended v);
String FormatFloat(StringView format, Extended v, const TFormatSettings& fs);
// Raises EConvertError "'%s' n'est pas une valeur à virgule flottante correcte" on bad text.
Extended StrToFloat(StringView s);
Extended StrToFloat(StringView s, const TFormatSettings& fs);
bool TryStrToFloat(StringView s, Extended& out);
bool TryStrToFloat(StringView s, Extended& out, const TFormatSettings& fs);
Extended StrToFloatDef(StringView s, Extended defaut);

// Date/time format patterns of the original: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn
// s ss z zzz am/pm "/" ":" c t tt ddddd, quoted text.
String FormatDateTime(StringView format, TDateTime d);
String FormatDateTime(StringView format, TDateTime d, const TFormatSettings& fs);
String DateToStr(TDateTime d);
String TimeToStr(TDateTime d);
String DateTimeToStr(TDateTime d);
// Reads a date in the short date format (day, month, year order); raises EConvertError
// "'%s' n'est pas une date correcte".
TDateTime StrToDate(StringView s);
bool TryStrToDate(StringView s, TDateTime& out);
TDateTime StrToTime(StringView s);
bool TryStrToTime(StringView s, TDateTime& out);

String BoolToStr(bool b, bool commeTexte = false);

}  // namespace ql
