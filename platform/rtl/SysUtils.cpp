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

namespace ql {
namespace {

const Char* const SInvalidInteger = u"'%s' n'est pas une valeur entière correcte";
const Char* const SInvalidFloat = u"'%s' n'est pas une valeur à virgule flottante correcte";
const Char* const SInvalidDate = u"'%s' n'est pas une date correcte";
const Char* const SInvalidTime = u"'%s' n'est pas une heure correcte";

// Largest width, precision or zero padding a format may ask for: a larger one is a bad
// format, not a reason to allocate without bound.
constexpr Integer MaxPadding = 1 << 20;

String Ascii(std::string_view s) { return String(s.begin(), s.end()); }

String Remplacer(const Char* modele, StringView texte) {
  String r = modele;
  const auto p = r.find(u"%s");
  if (p != String::npos) r.replace(p, 2, texte);
  return r;
}

void AjouterSeparateur(String& s, Char c) {
  if (c != 0) s += c;
}

std::string Decimal(UInt64 v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string Hexa(UInt64 v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
  std::string s(buf, r.ptr);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string ZerosAGauche(std::string s, Integer minimum) {
  if (minimum > static_cast<Integer>(s.size()))
    s.insert(0, static_cast<size_t>(minimum) - s.size(), '0');
  return s;
}

// ---------------------------------------------------------------------------------------------
// Decimal image of a floating value.

constexpr Integer MaxPrecision = 18;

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

String FloatToText(long double v, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& fs) {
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
// Text to numbers.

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

// ---------------------------------------------------------------------------------------------
// Date and time text.

class FormateurDate {
 public:
  FormateurDate(TDateTime d, const TFormatSettings& fs) : FDate(d), FFs(fs) {}

  String Resultat(StringView format) {
    Ajouter(format.empty() ? StringView(u"C") : format);
    return std::move(FSortie);
  }

 private:
  TDateTime FDate;
  const TFormatSettings& FFs;
  String FSortie;
  Integer FNiveau = 0;

  void Nombre(Integer n, Integer chiffres) {
    FSortie += Ascii(ZerosAGauche(Decimal(static_cast<UInt64>(n)), chiffres));
  }

  static bool Prefixe(StringView f, size_t i, StringView mot) {
    if (f.size() - i < mot.size()) return false;
    for (size_t k = 0; k < mot.size(); ++k) {
      Char c = f[i + k];
      if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - 32);
      if (c != mot[k]) return false;
    }
    return true;
  }

  static const String& Nom(const String (&noms)[12], Word mois) {
    static const String vide;
    return mois >= 1 && mois <= 12 ? noms[mois - 1] : vide;
  }

  // Nested formats (c, t, ddddd...) expand one level deep only, as the original.
  void Ajouter(StringView f) {
    if (FNiveau >= 2) return;
    ++FNiveau;
    Char dernier = u' ';
    bool dateLue = false, heureLue = false, douzeHeures = false;
    Word annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, milli = 0;
    const auto lireDate = [&] {
      if (!dateLue) DecodeDate(FDate, annee, mois, jour);
      dateLue = true;
    };
    const auto lireHeure = [&] {
      if (!heureLue) DecodeTime(FDate, heure, minute, seconde, milli);
      heureLue = true;
    };
    size_t i = 0;
    while (i < f.size()) {
      const Char depart = f[i++];
      Integer compte = 1;
      const auto compter = [&] {
        while (i < f.size() && f[i] == depart) {
          ++i;
          ++compte;
        }
      };
      Char jeton = depart;
      if (jeton >= u'a' && jeton <= u'z') jeton = static_cast<Char>(jeton - 32);
      if (jeton >= u'A' && jeton <= u'Z') {
        if (jeton == u'M' && dernier == u'H') jeton = u'N';
        dernier = jeton;
      }
      switch (jeton) {
        case u'Y':
          compter();
          lireDate();
          if (compte <= 2)
            Nombre(annee % 100, 2);
          else
            Nombre(annee, 4);
          break;
        case u'M':
          compter();
          lireDate();
          if (compte <= 2)
            Nombre(mois, compte);
          else if (compte == 3)
            FSortie += Nom(FFs.ShortMonthNames, mois);
          else
            FSortie += Nom(FFs.LongMonthNames, mois);
          break;
        case u'D':
          compter();
          switch (compte) {
            case 1:
            case 2:
              lireDate();
              Nombre(jour, compte);
              break;
            case 3:
              FSortie += FFs.ShortDayNames[DayOfWeek(FDate) - 1];
              break;
            case 4:
              FSortie += FFs.LongDayNames[DayOfWeek(FDate) - 1];
              break;
            case 5:
              Ajouter(FFs.ShortDateFormat);
              break;
            default:
              Ajouter(FFs.LongDateFormat);
              break;
          }
          break;
        case u'H': {
          compter();
          lireHeure();
          // A later am/pm marker (before the next hour) switches to the 12-hour clock.
          bool entreGuillemets = false;
          for (size_t p = i; p < f.size(); ++p) {
            const Char c = f[p];
            if ((c == u'A' || c == u'a') && !entreGuillemets) {
              if (Prefixe(f, p, u"AM/PM") || Prefixe(f, p, u"A/P") || Prefixe(f, p, u"AMPM"))
                douzeHeures = true;
              break;
            }
            if (c == u'H' || c == u'h') break;
            if (c == u'\'' || c == u'"') entreGuillemets = !entreGuillemets;
          }
          Word h = heure;
          if (douzeHeures) {
            if (h == 0)
              h = 12;
            else if (h > 12)
              h = static_cast<Word>(h - 12);
          }
          Nombre(h, std::min(compte, 2));
          break;
        }
        case u'N':
          compter();
          lireHeure();
          Nombre(minute, std::min(compte, 2));
          break;
        case u'S':
          compter();
          lireHeure();
          Nombre(seconde, std::min(compte, 2));
          break;
        case u'T':
          compter();
          Ajouter(compte == 1 ? FFs.ShortTimeFormat : FFs.LongTimeFormat);
          break;
        case u'Z':
          compter();
          lireHeure();
          Nombre(milli, std::min(compte, 3));
          break;
        case u'A': {
          lireHeure();
          const size_t p = i - 1;
          if (Prefixe(f, p, u"AM/PM")) {
            FSortie.append(f.substr(heure >= 12 ? p + 3 : p, 2));
            i = p + 5;
            douzeHeures = true;
          } else if (Prefixe(f, p, u"A/P")) {
            FSortie += f[heure >= 12 ? p + 2 : p];
            i = p + 3;
            douzeHeures = true;
          } else if (Prefixe(f, p, u"AMPM")) {
            FSortie += heure < 12 ? FFs.TimeAMString : FFs.TimePMString;
            i = p + 4;
            douzeHeures = true;
          } else if (Prefixe(f, p, u"AAAA")) {
            FSortie += FFs.LongDayNames[DayOfWeek(FDate) - 1];
            i = p + 4;
          } else if (Prefixe(f, p, u"AAA")) {
            FSortie += FFs.ShortDayNames[DayOfWeek(FDate) - 1];
            i = p + 3;
          } else {
            FSortie += depart;
          }
          break;
        }
        case u'C':
          compter();
          Ajouter(FFs.ShortDateFormat);
          lireHeure();
          if (heure != 0 || minute != 0 || seconde != 0) {
            FSortie += u' ';
            Ajouter(FFs.LongTimeFormat);
          }
          break;
        case u'/':
          AjouterSeparateur(FSortie, FFs.DateSeparator);
          break;
        case u':':
          AjouterSeparateur(FSortie, FFs.TimeSeparator);
          break;
        case u'\'':
        case u'"': {
          const size_t debut = i;
          while (i < f.size() && f[i] != depart) ++i;
          FSortie.append(f.substr(debut, i - debut));
          if (i < f.size()) ++i;
          break;
        }
        default:
          FSortie += depart;
          break;
      }
    }
    --FNiveau;
  }
};

// The original's date and time scanners: blanks are spaces only, numbers stop at four digits.
struct Scanner {
  StringView S;
  size_t Pos = 0;

  void Blancs() {
    while (Pos < S.size() && S[Pos] == u' ') ++Pos;
  }
  bool Nombre(Word& n, Integer& longueur) {
    Blancs();
    size_t i = Pos;
    Integer v = 0;
    while (i < S.size() && S[i] >= u'0' && S[i] <= u'9' && v < 1000) v = v * 10 + (S[i++] - u'0');
    if (i == Pos) return false;
    longueur = static_cast<Integer>(i - Pos);
    Pos = i;
    n = static_cast<Word>(v);
    return true;
  }
  bool Nombre(Word& n) {
    Integer longueur;
    return Nombre(n, longueur);
  }
  bool Caractere(Char c) {
    Blancs();
    if (Pos < S.size() && S[Pos] == c) {
      ++Pos;
      return true;
    }
    return false;
  }
  bool Texte(StringView symbole) {
    if (symbole.empty()) return false;
    Blancs();
    if (!AnsiSameText(symbole, S.substr(Pos, symbole.size()))) return false;
    Pos += symbole.size();
    return true;
  }
  bool Fini() const { return Pos >= S.size(); }
};

enum class OrdreDate { MJA, JMA, AMJ };

OrdreDate Ordre(StringView format) {
  for (const Char c : format) {
    switch (c & 0xDF) {
      case u'E':
      case u'Y':
        return OrdreDate::AMJ;
      case u'M':
        return OrdreDate::MJA;
      case u'D':
        return OrdreDate::JMA;
      default:
        break;
    }
  }
  return OrdreDate::MJA;
}

bool LireDate(Scanner& sc, TDateTime& out, const TFormatSettings& fs) {
  const OrdreDate ordre = Ordre(fs.ShortDateFormat);
  Word n1, n2, n3;
  Integer l1, l2, l3;
  if (!(sc.Nombre(n1, l1) && sc.Caractere(fs.DateSeparator) && sc.Nombre(n2, l2))) return false;
  Integer a, m, j;
  if (sc.Caractere(fs.DateSeparator)) {
    if (!sc.Nombre(n3, l3)) return false;
    Integer longueurAnnee;
    switch (ordre) {
      case OrdreDate::MJA:
        a = n3;
        longueurAnnee = l3;
        m = n1;
        j = n2;
        break;
      case OrdreDate::JMA:
        a = n3;
        longueurAnnee = l3;
        m = n2;
        j = n1;
        break;
      default:
        a = n1;
        longueurAnnee = l1;
        m = n2;
        j = n3;
        break;
    }
    if (longueurAnnee <= 2) {
      const Integer base = CurrentYear() - fs.TwoDigitYearCenturyWindow;
      a += base / 100 * 100;
      if (fs.TwoDigitYearCenturyWindow > 0 && a < base) a += 100;
    }
  } else {
    a = CurrentYear();
    if (ordre == OrdreDate::JMA) {
      j = n1;
      m = n2;
    } else {
      m = n1;
      j = n2;
    }
  }
  sc.Caractere(fs.DateSeparator);
  sc.Blancs();
  if (a < 0 || a > 0xFFFF) return false;
  return TryEncodeDate(static_cast<Word>(a), static_cast<Word>(m), static_cast<Word>(j), out);
}

bool LireHeure(Scanner& sc, TDateTime& out, const TFormatSettings& fs) {
  Integer base = -1;
  const auto marqueur = [&] {
    if (sc.Texte(fs.TimeAMString) || sc.Texte(u"AM"))
      base = 0;
    else if (sc.Texte(fs.TimePMString) || sc.Texte(u"PM"))
      base = 12;
  };
  marqueur();
  if (base >= 0) sc.Blancs();
  Word h, n = 0, s = 0, z = 0;
  if (!sc.Nombre(h)) return false;
  if (sc.Caractere(fs.TimeSeparator)) {
    if (!sc.Nombre(n)) return false;
    if (sc.Caractere(fs.TimeSeparator)) {
      if (!sc.Nombre(s)) return false;
      if (sc.Caractere(fs.DecimalSeparator) && !sc.Nombre(z)) return false;
    }
  }
  if (base < 0) marqueur();
  if (base >= 0) {
    if (h == 0 || h > 12) return false;
    if (h == 12) h = 0;
    h = static_cast<Word>(h + base);
  }
  sc.Blancs();
  return TryEncodeTime(h, n, s, z, out);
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

String FormatDateTime(StringView format, TDateTime d) {
  return FormatDateTime(format, d, TFormatSettings::Courant());
}

String FormatDateTime(StringView format, TDateTime d, const TFormatSettings& fs) {
  return FormateurDate(d, fs).Resultat(format);
}

String DateToStr(TDateTime d) { return DateToStr(d, TFormatSettings::Courant()); }
String DateToStr(TDateTime d, const TFormatSettings& fs) { return FormatDateTime(u"ddddd", d, fs); }
String TimeToStr(TDateTime d) { return TimeToStr(d, TFormatSettings::Courant()); }
String TimeToStr(TDateTime d, const TFormatSettings& fs) { return FormatDateTime(u"tt", d, fs); }
String DateTimeToStr(TDateTime d) { return DateTimeToStr(d, TFormatSettings::Courant()); }
String DateTimeToStr(TDateTime d, const TFormatSettings& fs) { return FormatDateTime(u"", d, fs); }

bool TryStrToDate(StringView s, TDateTime& out) {
  return TryStrToDate(s, out, TFormatSettings::Courant());
}

bool TryStrToDate(StringView s, TDateTime& out, const TFormatSettings& fs) {
  Scanner sc{s};
  TDateTime d;
  if (!LireDate(sc, d, fs) || !sc.Fini()) return false;
  out = d;
  return true;
}

TDateTime StrToDate(StringView s) { return StrToDate(s, TFormatSettings::Courant()); }

TDateTime StrToDate(StringView s, const TFormatSettings& fs) {
  TDateTime d;
  if (!TryStrToDate(s, d, fs)) throw EConvertError(Remplacer(SInvalidDate, s));
  return d;
}

bool TryStrToTime(StringView s, TDateTime& out) {
  return TryStrToTime(s, out, TFormatSettings::Courant());
}

bool TryStrToTime(StringView s, TDateTime& out, const TFormatSettings& fs) {
  Scanner sc{s};
  TDateTime d;
  if (!LireHeure(sc, d, fs) || !sc.Fini()) return false;
  out = d;
  return true;
}

TDateTime StrToTime(StringView s) { return StrToTime(s, TFormatSettings::Courant()); }

TDateTime StrToTime(StringView s, const TFormatSettings& fs) {
  TDateTime d;
  if (!TryStrToTime(s, d, fs)) throw EConvertError(Remplacer(SInvalidTime, s));
  return d;
}

String BoolToStr(bool b, bool commeTexte) {
  if (commeTexte) return b ? u"True" : u"False";
  return b ? u"-1" : u"0";
}

}  // namespace ql
