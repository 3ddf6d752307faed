// The date and time forms of SysUtils.h: FormatDateTime, DateToStr, StrToDate, StrToTime...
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

const Char* const SInvalidDate = u"'%s' n'est pas une date correcte";
const Char* const SInvalidTime = u"'%s' n'est pas une heure correcte";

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

}  // namespace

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

}  // namespace ql
