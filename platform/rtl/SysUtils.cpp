// Regional settings, Format, integers and Booleans as text. The float forms are in
// SysUtilsFlottants.cpp, the date and time forms in SysUtilsDates.cpp.
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtilsOutils.h"

namespace ql {
namespace {

const Char* const SInvalidInteger = u"'%s' n'est pas une valeur entière correcte";

// ---------------------------------------------------------------------------------------------
// Text to integers.

// The original's Val for integers: leading spaces, sign, "$", "x" or "0x" for hexadecimal,
// nothing after the digits. Hexadecimal fills all `bits` bits (so may come out negative).
bool ValEntier(StringView s, Integer bits, Int64& out) {
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  bool negatif = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negatif = s[i++] == u'-';
  bool hexa = false;
  if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
    hexa = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    hexa = true;
    i += 2;
  }
  if (i >= s.size()) return false;
  UInt64 v = 0;
  if (hexa) {
    for (; i < s.size(); ++i) {
      const Char c = s[i];
      Integer d;
      if (c >= u'0' && c <= u'9')
        d = c - u'0';
      else if (c >= u'A' && c <= u'F')
        d = c - u'A' + 10;
      else if (c >= u'a' && c <= u'f')
        d = c - u'a' + 10;
      else
        return false;
      if ((v >> (bits - 4)) != 0) return false;
      v = (v << 4) | static_cast<UInt64>(d);
    }
    if (negatif) v = ~v + 1;
    if (bits == 32)
      out = static_cast<Integer>(static_cast<Cardinal>(v));
    else
      out = static_cast<Int64>(v);
    return true;
  }
  const UInt64 limite = (UInt64(1) << (bits - 1)) - (negatif ? 0 : 1);
  for (; i < s.size(); ++i) {
    const Char c = s[i];
    if (c < u'0' || c > u'9') return false;
    const UInt64 d = static_cast<UInt64>(c - u'0');
    if (v > (limite - d) / 10) return false;
    v = v * 10 + d;
  }
  out = negatif ? static_cast<Int64>(~v + 1) : static_cast<Int64>(v);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Format.

class Formateur {
 public:
  Formateur(StringView fmt, std::span<const FormatArg> args, const TFormatSettings& fs)
      : FFmt(fmt), FArgs(args), FFs(fs) {}

  String Resultat() {
    while (FPos < FFmt.size()) {
      const Char c = FFmt[FPos++];
      if (c != u'%') {
        FSortie += c;
        continue;
      }
      if (FPos < FFmt.size() && FFmt[FPos] == u'%') {
        FSortie += u'%';
        ++FPos;
        continue;
      }
      Specificateur();
    }
    return std::move(FSortie);
  }

 private:
  StringView FFmt;
  std::span<const FormatArg> FArgs;
  const TFormatSettings& FFs;
  String FSortie;
  size_t FPos = 0;
  size_t FArg = 0;

  [[noreturn]] void Erreur() const {
    throw EConvertError(
        Remplacer(u"Format '%s' invalide ou incompatible avec l'argument", FFmt.substr(0, 31)));
  }

  const TVarRec& Argument() {
    if (FArg >= FArgs.size()) Erreur();
    return FArgs[FArg++].Valeur;
  }

  // Digits or '*' (taken from the arguments); -1 when neither is there.
  Integer LireNombre() {
    if (FPos < FFmt.size() && FFmt[FPos] == u'*') {
      ++FPos;
      const TVarRec& a = Argument();
      if (const auto* v = std::get_if<Int64>(&a)) return static_cast<Integer>(*v);
      if (const auto* v = std::get_if<UInt64>(&a)) return static_cast<Integer>(*v);
      Erreur();
    }
    Integer n = -1;
    while (FPos < FFmt.size() && FFmt[FPos] >= u'0' && FFmt[FPos] <= u'9') {
      n = std::min<Int64>(Int64(std::max(n, 0)) * 10 + (FFmt[FPos] - u'0'), MaxPadding + 1);
      ++FPos;
    }
    return n;
  }

  // 32-bit two's complement for values that fit an Integer, as the original's Integer args.
  static UInt64 NonSigne(const TVarRec& a, bool& ok) {
    ok = true;
    if (const auto* v = std::get_if<Int64>(&a)) {
      if (*v < 0 && *v >= std::numeric_limits<Integer>::min())
        return static_cast<Cardinal>(static_cast<Integer>(*v));
      return static_cast<UInt64>(*v);
    }
    if (const auto* v = std::get_if<UInt64>(&a)) return *v;
    ok = false;
    return 0;
  }

  void Specificateur() {
    Integer n = LireNombre();
    if (FPos < FFmt.size() && FFmt[FPos] == u':') {
      ++FPos;
      FArg = static_cast<size_t>(std::max(n, 0));
      n = -1;
    }
    bool gauche = false;
    if (n < 0 && FPos < FFmt.size() && FFmt[FPos] == u'-') {
      gauche = true;
      ++FPos;
    }
    const Integer largeur = n >= 0 ? n : LireNombre();
    Integer precision = -1;
    if (FPos < FFmt.size() && FFmt[FPos] == u'.') {
      ++FPos;
      precision = std::max(LireNombre(), 0);
    }
    if (FPos >= FFmt.size()) Erreur();
    Char type = FFmt[FPos++];
    if (type >= u'a' && type <= u'z') type = static_cast<Char>(type - 32);
    if (largeur > MaxPadding) Erreur();
    const TVarRec& a = Argument();
    String texte;
    switch (type) {
      case u'D': {
        if (precision > MaxPadding) Erreur();
        std::string chiffres;
        bool negatif = false;
        if (const auto* v = std::get_if<Int64>(&a)) {
          negatif = *v < 0;
          chiffres = Decimal(negatif ? ~static_cast<UInt64>(*v) + 1 : static_cast<UInt64>(*v));
        } else if (const auto* u = std::get_if<UInt64>(&a)) {
          chiffres = Decimal(*u);
        } else {
          Erreur();
        }
        texte = Ascii((negatif ? "-" : "") + ZerosAGauche(chiffres, precision));
        break;
      }
      case u'U':
      case u'X': {
        if (precision > MaxPadding) Erreur();
        bool ok;
        const UInt64 v = NonSigne(a, ok);
        if (!ok) Erreur();
        texte = Ascii(ZerosAGauche(type == u'U' ? Decimal(v) : Hexa(v), precision));
        break;
      }
      case u'E':
      case u'F':
      case u'G':
      case u'N':
      case u'M': {
        const auto* v = std::get_if<long double>(&a);
        if (!v) Erreur();
        switch (type) {
          case u'E':
            texte =
                FloatToText(*v, TFloatFormat::ffExponent, precision < 0 ? 15 : precision, 3, FFs);
            break;
          case u'G':
            texte =
                FloatToText(*v, TFloatFormat::ffGeneral, precision < 0 ? 15 : precision, 3, FFs);
            break;
          case u'F':
            texte = FloatToText(*v, TFloatFormat::ffFixed, MaxPrecision,
                                precision < 0 ? 2 : precision, FFs);
            break;
          case u'N':
            texte = FloatToText(*v, TFloatFormat::ffNumber, MaxPrecision,
                                precision < 0 ? 2 : precision, FFs);
            break;
          default:
            texte = FloatToText(*v, TFloatFormat::ffCurrency, MaxPrecision,
                                precision < 0 ? FFs.CurrencyDecimals : precision, FFs);
            break;
        }
        break;
      }
      case u'P': {
        const auto* v = std::get_if<const void*>(&a);
        if (!v) Erreur();
        texte = Ascii(ZerosAGauche(Hexa(reinterpret_cast<std::uintptr_t>(*v)), sizeof(void*) * 2));
        break;
      }
      case u'S': {
        if (const auto* v = std::get_if<String>(&a))
          texte = *v;
        else if (const auto* c = std::get_if<Char>(&a))
          texte = String(1, *c);
        else
          Erreur();
        if (precision >= 0 && static_cast<size_t>(precision) < texte.size())
          texte.resize(static_cast<size_t>(precision));
        break;
      }
      default:
        Erreur();
    }
    if (largeur > static_cast<Integer>(texte.size())) {
      const size_t pad = static_cast<size_t>(largeur) - texte.size();
      if (gauche)
        texte.append(pad, u' ');
      else
        texte.insert(0, pad, u' ');
    }
    FSortie += texte;
  }
};

TFormatSettings& Stockage() {
  static TFormatSettings courant = TFormatSettings::Francais();
  return courant;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TFormatSettings TFormatSettings::Francais() { return TFormatSettings(); }

TFormatSettings TFormatSettings::Invariant() {
  TFormatSettings s;
  s.DecimalSeparator = u'.';
  s.ThousandSeparator = 0;
  s.DateSeparator = u'/';
  s.TimeSeparator = u':';
  s.ShortDateFormat = u"mm/dd/yyyy";
  s.LongDateFormat = u"dddd, dd mmmmm yyyy";
  s.ShortTimeFormat = u"hh:nn";
  s.LongTimeFormat = u"hh:nn:ss";
  s.TimeAMString = u"AM";
  s.TimePMString = u"PM";
  s.CurrencyString = u"\u00A4";
  s.CurrencyFormat = 0;
  s.NegCurrFormat = 0;
  s.CurrencyDecimals = 2;
  static const char16_t* const moisLongs[12] = {
      u"January", u"February", u"March",     u"April",   u"May",      u"June",
      u"July",    u"August",   u"September", u"October", u"November", u"December"};
  static const char16_t* const moisCourts[12] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                 u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  static const char16_t* const joursLongs[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                u"Thursday", u"Friday", u"Saturday"};
  static const char16_t* const joursCourts[7] = {u"Sun", u"Mon", u"Tue", u"Wed",
                                                 u"Thu", u"Fri", u"Sat"};
  for (int i = 0; i < 12; ++i) {
    s.LongMonthNames[i] = moisLongs[i];
    s.ShortMonthNames[i] = moisCourts[i];
  }
  for (int i = 0; i < 7; ++i) {
    s.LongDayNames[i] = joursLongs[i];
    s.ShortDayNames[i] = joursCourts[i];
  }
  return s;
}

const TFormatSettings& TFormatSettings::Courant() { return Stockage(); }

void TFormatSettings::DefinirCourant(const TFormatSettings& s) { Stockage() = s; }

// ---------------------------------------------------------------------------------------------

String Format(StringView fmt, std::initializer_list<FormatArg> args) {
  return Format(fmt, args, TFormatSettings::Courant());
}

String Format(StringView fmt, std::initializer_list<FormatArg> args, const TFormatSettings& fs) {
  return Formateur(fmt, std::span<const FormatArg>(args.begin(), args.size()), fs).Resultat();
}

String IntToStr(Int64 v) {
  const UInt64 absolu = v < 0 ? ~static_cast<UInt64>(v) + 1 : static_cast<UInt64>(v);
  return Ascii((v < 0 ? "-" : "") + Decimal(absolu));
}

String UIntToStr(UInt64 v) { return Ascii(Decimal(v)); }

String SysUtils::IntToHexLargeur(UInt64 v, Integer largeur, Integer digits) {
  if (largeur == 4) v &= 0xFFFFFFFFu;
  return Ascii(ZerosAGauche(Hexa(v), std::clamp(digits, 0, 32)));
}

bool TryStrToInt(StringView s, Integer& out) {
  Int64 v;
  if (!ValEntier(s, 32, v)) return false;
  out = static_cast<Integer>(v);
  return true;
}

bool TryStrToInt64(StringView s, Int64& out) { return ValEntier(s, 64, out); }

Integer StrToInt(StringView s) {
  Integer v;
  if (!TryStrToInt(s, v)) throw EConvertError(Remplacer(SInvalidInteger, s));
  return v;
}

Int64 StrToInt64(StringView s) {
  Int64 v;
  if (!TryStrToInt64(s, v)) throw EConvertError(Remplacer(SInvalidInteger, s));
  return v;
}

Integer StrToIntDef(StringView s, Integer defaut) {
  Integer v;
  return TryStrToInt(s, v) ? v : defaut;
}

String BoolToStr(bool b, bool commeTexte) {
  if (commeTexte) return b ? u"True" : u"False";
  return b ? u"-1" : u"0";
}

}  // namespace ql
