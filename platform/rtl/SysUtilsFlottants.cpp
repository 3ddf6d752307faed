// The float forms of SysUtils.h: FloatToStr, FloatToStrF, FormatFloat, StrToFloat.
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

const Char* const SInvalidFloat = u"'%s' n'est pas une valeur à virgule flottante correcte";

// ---------------------------------------------------------------------------------------------
// Decimal image of a floating value.

// Value = 0.Digits x 10^Exponent; Digits has no trailing zeros and is empty for zero.
struct TFloatRec {
  Integer Exponent = 0;
  bool Negative = false;
  bool Infinite = false;
  bool NotANumber = false;
  std::string Digits;
  bool EstSpecial() const { return Infinite || NotANumber; }
  bool EstZero() const { return Digits.empty(); }
};

// The original first takes the value's 18 significant digits, then keeps at most `precision`
// significant digits and at most `decimals` digits after the point, rounding half away from
// zero on those decimal digits. So the double nearest 2.675 (2.674999999999999822...) keeps
// "267" at two decimals, and 0.125 becomes "13". A value that rounds to zero loses its sign.
TFloatRec FloatToDecimal(long double v, Integer precision, Integer decimals) {
  TFloatRec r;
  if (std::isnan(v)) {
    r.NotANumber = true;
    return r;
  }
  r.Negative = std::signbit(v);
  if (std::isinf(v)) {
    r.Infinite = true;
    return r;
  }
  if (v == 0) {
    r.Negative = false;
    return r;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", MaxPrecision - 1, std::fabs(v));
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, MaxPrecision - 1);
  r.Exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
  precision = std::clamp(precision, 1, MaxPrecision);
  const long garder = std::min<long>(precision, long(r.Exponent) + decimals);
  if (garder < 0) {
    r.Negative = false;
    r.Exponent = 0;
    return r;
  }
  if (garder < MaxPrecision) {
    const bool arrondirHaut = digits[static_cast<size_t>(garder)] >= '5';
    digits.resize(static_cast<size_t>(garder));
    if (arrondirHaut) {
      long k = garder - 1;
      while (k >= 0 && digits[static_cast<size_t>(k)] == '9')
        digits[static_cast<size_t>(k--)] = '0';
      if (k < 0) {
        digits.insert(digits.begin(), '1');
        ++r.Exponent;
      } else {
        ++digits[static_cast<size_t>(k)];
      }
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) {
    r.Negative = false;
    r.Exponent = 0;
  }
  r.Digits = std::move(digits);
  return r;
}

String TexteSpecial(const TFloatRec& r) {
  if (r.NotANumber) return u"NAN";
  return r.Negative ? u"-INF" : u"INF";
}

// The digit at integer position p (1 = units) of the decimal image, '0' past its digits.
char ChiffreEntier(const TFloatRec& r, Integer exposant, Integer p) {
  const Integer index = exposant - p;
  if (index < 0) return 0;
  return index < static_cast<Integer>(r.Digits.size()) ? r.Digits[static_cast<size_t>(index)] : '0';
}

// The digit at decimal position q (1 = tenths), 0 past the last significant digit.
char ChiffreDecimal(const TFloatRec& r, Integer exposant, Integer q) {
  const Integer index = exposant + q - 1;
  if (index < 0) return '0';
  return index < static_cast<Integer>(r.Digits.size()) ? r.Digits[static_cast<size_t>(index)] : 0;
}

String Exposant(Integer e, bool signePlus, Integer minimum) {
  String s;
  if (e < 0)
    s += u'-';
  else if (signePlus)
    s += u'+';
  s += Ascii(ZerosAGauche(Decimal(static_cast<UInt64>(std::abs(e))), std::clamp(minimum, 0, 4)));
  return s;
}

// Shortest form: fixed when the value has at most `precision` integer digits and is at least
// 0.0001, scientific otherwise ("1E20", "1,5E-5").
String FormeGenerale(const TFloatRec& r, Integer precision, Integer chiffresExposant,
                     const TFormatSettings& fs) {
  if (r.EstZero()) return u"0";
  String s;
  if (r.Negative) s += u'-';
  const Integer n = static_cast<Integer>(r.Digits.size());
  if (r.Exponent > precision || r.Exponent < -3) {
    s += static_cast<Char>(r.Digits[0]);
    if (n > 1) {
      AjouterSeparateur(s, fs.DecimalSeparator);
      s += Ascii(std::string_view(r.Digits).substr(1));
    }
    s += u'E';
    s += Exposant(r.Exponent - 1, false, chiffresExposant);
    return s;
  }
  if (r.Exponent <= 0) {
    s += u'0';
    AjouterSeparateur(s, fs.DecimalSeparator);
    s.append(static_cast<size_t>(-r.Exponent), u'0');
    s += Ascii(r.Digits);
    return s;
  }
  for (Integer p = r.Exponent; p >= 1; --p) s += static_cast<Char>(ChiffreEntier(r, r.Exponent, p));
  if (n > r.Exponent) {
    AjouterSeparateur(s, fs.DecimalSeparator);
    s += Ascii(std::string_view(r.Digits).substr(static_cast<size_t>(r.Exponent)));
  }
  return s;
}

// "ddd,dd" without sign, with thousands separators when asked.
String FormeFixe(const TFloatRec& r, Integer decimales, bool milliers, const TFormatSettings& fs) {
  String s;
  if (r.Exponent <= 0 || r.EstZero()) {
    s += u'0';
  } else {
    for (Integer p = r.Exponent; p >= 1; --p) {
      s += static_cast<Char>(ChiffreEntier(r, r.Exponent, p));
      if (milliers && p > 1 && (p - 1) % 3 == 0) AjouterSeparateur(s, fs.ThousandSeparator);
    }
  }
  if (decimales > 0) {
    AjouterSeparateur(s, fs.DecimalSeparator);
    const Integer e = r.EstZero() ? 0 : r.Exponent;
    for (Integer q = 1; q <= decimales; ++q) {
      const char c = ChiffreDecimal(r, e, q);
      s += static_cast<Char>(c ? c : '0');
    }
  }
  return s;
}

String PlacerMonnaie(const String& nombre, bool negatif, const TFormatSettings& fs) {
  // '$' is the currency string, '*' the number, '-' the minus sign.
  static const char* const positifs[4] = {"$*", "*$", "$ *", "* $"};
  static const char* const negatifs[16] = {"($*)", "-$*",  "$-*",   "$*-",  "(*$)", "-*$",
                                           "*-$",  "*$-",  "-* $",  "-$ *", "* $-", "$ *-",
                                           "$ -*", "*- $", "($ *)", "(* $)"};
  const char* modele = negatif ? negatifs[fs.NegCurrFormat % 16] : positifs[fs.CurrencyFormat % 4];
  String s;
  for (const char* p = modele; *p; ++p) {
    switch (*p) {
      case '$':
        s += fs.CurrencyString;
        break;
      case '*':
        s += nombre;
        break;
      default:
        s += static_cast<Char>(*p);
        break;
    }
  }
  return s;
}

}  // namespace

String SysUtilsOutils::FloatToText(long double v, TFloatFormat format, Integer precision,
                                   Integer digits, const TFormatSettings& fs) {
  precision = std::clamp(precision, 1, MaxPrecision);
  switch (format) {
    case TFloatFormat::ffGeneral: {
      const TFloatRec r = FloatToDecimal(v, precision, 9999);
      if (r.EstSpecial()) return TexteSpecial(r);
      return FormeGenerale(r, precision, digits, fs);
    }
    case TFloatFormat::ffExponent: {
      const TFloatRec r = FloatToDecimal(v, precision, 9999);
      if (r.EstSpecial()) return TexteSpecial(r);
      String s;
      if (r.Negative) s += u'-';
      const auto chiffre = [&](Integer i) -> Char {
        return i < static_cast<Integer>(r.Digits.size()) ? Char(r.Digits[static_cast<size_t>(i)])
                                                         : u'0';
      };
      s += chiffre(0);
      if (precision > 1) {
        AjouterSeparateur(s, fs.DecimalSeparator);
        for (Integer i = 1; i < precision; ++i) s += chiffre(i);
      }
      s += u'E';
      s += Exposant(r.EstZero() ? 0 : r.Exponent - 1, true, digits);
      return s;
    }
    case TFloatFormat::ffFixed:
    case TFloatFormat::ffNumber:
    case TFloatFormat::ffCurrency: {
      digits = std::clamp(digits, 0, MaxPrecision);
      const TFloatRec r = FloatToDecimal(v, precision, digits);
      if (r.EstSpecial()) return TexteSpecial(r);
      // Too many integer digits for the precision: the original falls back to scientific.
      if (r.Exponent > precision) return FormeGenerale(r, precision, 0, fs);
      const String nombre = FormeFixe(r, digits, format != TFloatFormat::ffFixed, fs);
      if (format == TFloatFormat::ffCurrency) return PlacerMonnaie(nombre, r.Negative, fs);
      return r.Negative ? u"-" + nombre : nombre;
    }
  }
  return String();
}

namespace {

// ---------------------------------------------------------------------------------------------
// Custom numeric formats.

// Index of the end of the quoted text starting at i (the opening quote), past the closing one.
size_t SauterCitation(StringView f, size_t i) {
  const Char q = f[i++];
  while (i < f.size() && f[i] != q) ++i;
  return i < f.size() ? i + 1 : i;
}

std::vector<StringView> Sections(StringView f) {
  std::vector<StringView> r;
  size_t debut = 0, i = 0;
  while (i < f.size()) {
    if (f[i] == u'\'' || f[i] == u'"') {
      i = SauterCitation(f, i);
    } else if (f[i] == u';') {
      r.push_back(f.substr(debut, i - debut));
      debut = ++i;
    } else {
      ++i;
    }
  }
  r.push_back(f.substr(debut));
  return r;
}

bool EstExposant(StringView f, size_t i) {
  return (f[i] == u'E' || f[i] == u'e') && i + 1 < f.size() &&
         (f[i + 1] == u'+' || f[i + 1] == u'-');
}

struct AnalyseSection {
  Integer DigitCount = 0;
  Integer DecimalIndex = -1;  // placeholders before the decimal point
  Integer ZerosEntiers = 0;   // integer positions always written (from the first '0')
  Integer ZerosDecimaux = 0;  // decimal positions always written (up to the last '0')
  bool Milliers = false;
  bool Scientifique = false;
};

AnalyseSection Analyser(StringView f) {
  AnalyseSection a;
  Integer premierZero = -1, dernierZero = 0;
  size_t i = 0;
  while (i < f.size()) {
    const Char c = f[i];
    if (c == u'\'' || c == u'"') {
      i = SauterCitation(f, i);
      continue;
    }
    if (c == u'#') {
      ++a.DigitCount;
    } else if (c == u'0') {
      if (premierZero < 0) premierZero = a.DigitCount;
      ++a.DigitCount;
      dernierZero = a.DigitCount;
    } else if (c == u'.') {
      if (a.DecimalIndex < 0) a.DecimalIndex = a.DigitCount;
    } else if (c == u',') {
      a.Milliers = true;
    } else if (EstExposant(f, i)) {
      a.Scientifique = true;
      i += 2;
      while (i < f.size() && f[i] == u'0') ++i;
      continue;
    }
    ++i;
  }
  if (a.DecimalIndex < 0) a.DecimalIndex = a.DigitCount;
  a.ZerosEntiers = premierZero < 0 ? 0 : std::max(0, a.DecimalIndex - premierZero);
  a.ZerosDecimaux = std::max(0, dernierZero - a.DecimalIndex);
  return a;
}

String AppliquerSection(StringView f, const AnalyseSection& a, const TFloatRec& r, bool moins,
                        const TFormatSettings& fs) {
  String s;
  if (moins) s += u'-';
  // In scientific form the point sits after DecimalIndex digits and the exponent absorbs the rest.
  const Integer e =
      a.Scientifique ? (r.EstZero() ? 0 : a.DecimalIndex) : (r.EstZero() ? 0 : r.Exponent);
  const Integer decimalesDisponibles = std::max(0, static_cast<Integer>(r.Digits.size()) - e);
  const Integer decimalesPossibles = a.DigitCount - a.DecimalIndex;
  const bool avecDecimales =
      decimalesPossibles > 0 && (decimalesDisponibles > 0 || a.ZerosDecimaux > 0);

  const auto entier = [&](Integer p) {
    char c = ChiffreEntier(r, e, p);
    if (!c && p <= a.ZerosEntiers) c = '0';
    if (!c) return;
    s += static_cast<Char>(c);
    if (a.Milliers && !a.Scientifique && p > 1 && (p - 1) % 3 == 0)
      AjouterSeparateur(s, fs.ThousandSeparator);
  };

  Integer i = 0;  // placeholder index
  size_t k = 0;
  while (k < f.size()) {
    const Char c = f[k];
    if (c == u'#' || c == u'0') {
      const Integer p = a.DecimalIndex - i;
      if (i == 0) {
        // Integer digits beyond the placeholders all go at the first one.
        if (!a.Scientifique)
          for (Integer pp = e; pp > a.DecimalIndex; --pp) entier(pp);
        if (a.DecimalIndex == 0 && avecDecimales) AjouterSeparateur(s, fs.DecimalSeparator);
      }
      if (p >= 1) {
        entier(p);
        if (p == 1 && avecDecimales) AjouterSeparateur(s, fs.DecimalSeparator);
      } else {
        const Integer q = 1 - p;
        char d = q <= decimalesDisponibles ? ChiffreDecimal(r, e, q) : 0;
        if (!d && q <= a.ZerosDecimaux) d = '0';
        if (d) s += static_cast<Char>(d);
      }
      ++i;
      ++k;
    } else if (c == u'.' || c == u',') {
      ++k;
    } else if (c == u'\'' || c == u'"') {
      const size_t fin = SauterCitation(f, k);
      const size_t finTexte = (fin > k + 1 && fin <= f.size() && f[fin - 1] == c) ? fin - 1 : fin;
      s.append(f.substr(k + 1, finTexte - (k + 1)));
      k = fin;
    } else if (EstExposant(f, k)) {
      const bool plus = f[k + 1] == u'+';
      s += c;
      k += 2;
      Integer zeros = 0;
      while (k < f.size() && f[k] == u'0') {
        ++zeros;
        ++k;
      }
      s += Exposant(r.EstZero() ? 0 : r.Exponent - a.DecimalIndex, plus, zeros);
    } else {
      s += c;
      ++k;
    }
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// Text to floats.

bool TexteEnFlottant(StringView s, long double& out, const TFormatSettings& fs) {
  size_t i = 0;
  const auto chiffre = [&](size_t k) { return k < s.size() && s[k] >= u'0' && s[k] <= u'9'; };
  while (i < s.size() && s[i] == u' ') ++i;
  std::string texte;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') texte += '-';
    ++i;
  }
  size_t nbChiffres = 0;
  // Decimal magnitude of the mantissa, to tell an underflow from an overflow.
  Integer entiersSignificatifs = 0, zerosDecimaux = 0;
  bool significatif = false;
  for (; chiffre(i); ++i, ++nbChiffres) {
    significatif = significatif || s[i] != u'0';
    if (significatif) ++entiersSignificatifs;
    texte += static_cast<char>(s[i]);
  }
  if (i < s.size() && s[i] == fs.DecimalSeparator) {
    ++i;
    texte += '.';
    for (; chiffre(i); ++i, ++nbChiffres) {
      significatif = significatif || s[i] != u'0';
      if (!significatif) ++zerosDecimaux;
      texte += static_cast<char>(s[i]);
    }
  }
  if (nbChiffres == 0) return false;
  Integer exposant = 0;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
    ++i;
    bool exposantNegatif = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) exposantNegatif = s[i++] == u'-';
    if (!chiffre(i)) return false;
    for (; chiffre(i); ++i) exposant = std::min(exposant * 10 + (s[i] - u'0'), 100000);
    if (exposantNegatif) exposant = -exposant;
    texte += 'e' + std::to_string(exposant);
  }
  while (i < s.size() && s[i] == u' ') ++i;
  if (i != s.size()) return false;
  long double v = 0;
  const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  if (r.ptr != texte.data() + texte.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow reads as zero, as the original; overflow is an error.
    const Integer magnitude =
        exposant + (entiersSignificatifs > 0 ? entiersSignificatifs : -zerosDecimaux);
    if (magnitude > 0) return false;
    v = texte[0] == '-' ? -0.0L : 0.0L;
  } else if (r.ec != std::errc()) {
    return false;
  }
  out = v;
  return true;
}

}  // namespace

String FloatToStr(Extended v) { return FloatToStr(v, TFormatSettings::Courant()); }

String FloatToStr(Extended v, const TFormatSettings& fs) {
  return FloatToText(v, TFloatFormat::ffGeneral, 15, 0, fs);
}

String FloatToStrF(Extended v, TFloatFormat format, Integer precision, Integer digits) {
  return FloatToStrF(v, format, precision, digits, TFormatSettings::Courant());
}

String FloatToStrF(Extended v, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& fs) {
  return FloatToText(v, format, precision, digits, fs);
}

String FormatFloat(StringView format, Extended v) {
  return FormatFloat(format, v, TFormatSettings::Courant());
}

String FormatFloat(StringView format, Extended v, const TFormatSettings& fs) {
  if (!std::isfinite(v)) return FloatToText(v, TFloatFormat::ffGeneral, 15, 0, fs);
  const std::vector<StringView> sections = Sections(format);
  const auto section = [&](size_t k) { return k < sections.size() ? sections[k] : StringView(); };
  size_t indice = v > 0 ? 0 : (v < 0 ? 1 : 2);
  StringView f = section(indice);
  if (f.empty()) {
    indice = 0;
    f = section(0);
  }
  if (f.empty()) return FloatToText(v, TFloatFormat::ffGeneral, 15, 0, fs);
  AnalyseSection a = Analyser(f);
  TFloatRec r = a.Scientifique ? FloatToDecimal(v, std::clamp(a.DigitCount, 1, MaxPrecision), 9999)
                               : FloatToDecimal(v, 15, a.DigitCount - a.DecimalIndex);
  if (r.EstZero() && indice != 2 && !section(2).empty()) {
    // Rounded to nothing: the zero section applies.
    indice = 2;
    f = section(2);
    a = Analyser(f);
  }
  const bool moins = r.Negative && indice == 0;
  return AppliquerSection(f, a, r, moins, fs);
}

bool TryStrToFloat(StringView s, Extended& out) {
  return TryStrToFloat(s, out, TFormatSettings::Courant());
}

bool TryStrToFloat(StringView s, Extended& out, const TFormatSettings& fs) {
  return TexteEnFlottant(s, out, fs);
}

Extended StrToFloat(StringView s) { return StrToFloat(s, TFormatSettings::Courant()); }

Extended StrToFloat(StringView s, const TFormatSettings& fs) {
  Extended v;
  if (!TexteEnFlottant(s, v, fs)) throw EConvertError(Remplacer(SInvalidFloat, s));
  return v;
}

Extended StrToFloatDef(StringView s, Extended defaut) {
  Extended v;
  return TryStrToFloat(s, v) ? v : defaut;
}

}  // namespace ql
