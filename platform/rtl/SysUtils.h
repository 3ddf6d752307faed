// Text forms of numbers and dates, with the original's format strings and regional settings.
#pragma once

#include <initializer_list>
#include <type_traits>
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
  Byte CurrencyFormat = 3;  // placement code of the original: 3 = number, space, symbol
  Byte NegCurrFormat = 8;   // placement code of the original: 8 = minus, number, space, symbol
  Byte CurrencyDecimals = 2;
  // Two-digit years read by StrToDate fall within this many years before the current year
  // and the years after it (0 keeps them in the current century).
  Word TwoDigitYearCenturyWindow = 50;
  String ShortMonthNames[12] = {u"janv.", u"févr.", u"mars", u"avr.", u"mai",  u"juin",
                                u"juil.", u"août",  u"sept.", u"oct.", u"nov.", u"déc."};
  String LongMonthNames[12] = {u"janvier", u"février", u"mars",      u"avril",
                               u"mai",     u"juin",    u"juillet",   u"août",
                               u"septembre", u"octobre", u"novembre", u"décembre"};
  // Index 0 = Sunday.
  String ShortDayNames[7] = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."};
  String LongDayNames[7] = {u"dimanche", u"lundi",    u"mardi", u"mercredi",
                            u"jeudi",    u"vendredi", u"samedi"};

  // The defaults above: French regional settings.
  static TFormatSettings Francais();
  // Settings that use '.' as decimal separator and no thousands separator (file formats);
  // English names, "mm/dd/yyyy". A separator of 0 is written as nothing.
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
// '*' takes a width or precision from the arguments; "%1:s" moves the argument position.
// A specifier that does not match its argument, or a missing argument, raises EConvertError
// with the original's message ("Format '%s' invalide ou incompatible avec l'argument", the
// format cut to 31 characters). Integers passed to %u and %x print as 32-bit values when
// they fit an Integer (so -1 gives "FFFFFFFF"), as 64-bit values otherwise. Floating types
// (e f g n m) accept only floating arguments, as the original; %e and %g write at least
// three exponent digits.
String Format(StringView fmt, std::initializer_list<FormatArg> args);
String Format(StringView fmt, std::initializer_list<FormatArg> args, const TFormatSettings& fs);

String IntToStr(Int64 v);
String UIntToStr(UInt64 v);
namespace SysUtils {
// Hexadecimal of the low `largeur` bytes (4 or 8) of v, at least `digits` digits.
String IntToHexLargeur(UInt64 v, Integer largeur, Integer digits);
}  // namespace SysUtils

// Uppercase hexadecimal with at least `digits` digits. Negative values print in two's
// complement: 32 bits for types up to Integer (IntToHex(-1, 1) = "FFFFFFFF"), 64 otherwise.
template <class T>
  requires std::is_integral_v<T>
String IntToHex(T v, Integer digits) {
  constexpr Integer largeur = sizeof(T) > 4 ? 8 : 4;
  return SysUtils::IntToHexLargeur(static_cast<UInt64>(v), largeur, digits);
}

// Raises EConvertError "'%s' n'est pas une valeur entière correcte" on bad text. Accepts
// leading spaces (not trailing ones), a sign, and hexadecimal after "$", "x" or "0x"
// (hexadecimal fills all 32 or 64 bits: "$FFFFFFFF" is -1).
Integer StrToInt(StringView s);
Int64 StrToInt64(StringView s);
Integer StrToIntDef(StringView s, Integer defaut);
bool TryStrToInt(StringView s, Integer& out);
bool TryStrToInt64(StringView s, Int64& out);

// Floating-point text is built from the value's 18-significant-digit decimal image, then
// rounded half away from zero to the digits asked for: the double nearest 2.675 is
// 2.67499999999999982..., so Format("%.2f") gives "2,67", while 0.125 gives "0,13".
// Values that round to zero print without a minus sign.

// General 15-significant-digit form, as the original's FloatToStr ("1E20", "1,5E-5").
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
// Accepts spaces around, a sign, the settings' decimal separator and an exponent.
Extended StrToFloat(StringView s);
Extended StrToFloat(StringView s, const TFormatSettings& fs);
bool TryStrToFloat(StringView s, Extended& out);
bool TryStrToFloat(StringView s, Extended& out, const TFormatSettings& fs);
Extended StrToFloatDef(StringView s, Extended defaut);

// Date/time format patterns of the original: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn
// s ss z zzz am/pm a/p ampm "/" ":" c t tt ddddd dddddd, quoted text ('...' or "...").
// "m" right after an hour means minutes.
String FormatDateTime(StringView format, TDateTime d);
String FormatDateTime(StringView format, TDateTime d, const TFormatSettings& fs);
String DateToStr(TDateTime d);
String DateToStr(TDateTime d, const TFormatSettings& fs);
String TimeToStr(TDateTime d);
String TimeToStr(TDateTime d, const TFormatSettings& fs);
// Omits the time when it is midnight.
String DateTimeToStr(TDateTime d);
String DateTimeToStr(TDateTime d, const TFormatSettings& fs);
// Reads a date in the order of the short date format (day, month, year for French); the year
// may be left out (current year) or have two digits (TwoDigitYearCenturyWindow). Raises
// EConvertError "'%s' n'est pas une date correcte".
TDateTime StrToDate(StringView s);
TDateTime StrToDate(StringView s, const TFormatSettings& fs);
bool TryStrToDate(StringView s, TDateTime& out);
bool TryStrToDate(StringView s, TDateTime& out, const TFormatSettings& fs);
// Reads h[:n[:s[,z]]] with an optional AM/PM marker; raises EConvertError
// "'%s' n'est pas une heure correcte". As the original, the digits after the decimal separator
// are a count of milliseconds ("10:00:00,5" is 5 ms past).
TDateTime StrToTime(StringView s);
TDateTime StrToTime(StringView s, const TFormatSettings& fs);
bool TryStrToTime(StringView s, TDateTime& out);
bool TryStrToTime(StringView s, TDateTime& out, const TFormatSettings& fs);

// "-1"/"0", or "True"/"False" when commeTexte, as the original.
String BoolToStr(bool b, bool commeTexte = false);

}  // namespace ql
