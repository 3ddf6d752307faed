#include "platform/rtl/DateTime.h"

#include <time.h>

#include <cmath>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
namespace {

constexpr Integer IMSecsPerDay = 86400000;
// Beyond this many days the millisecond count and the day number stop fitting their integers.
constexpr double MaxDays = 1.0e9;

constexpr Word MonthDays[2][13] = {{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                   {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

const Char* const SDateEncodeError = u"Argument de date non valide";
const Char* const STimeEncodeError = u"Argument d'heure non valide";
const Char* const SInvalidDateTime = u"'%s' n'est pas une date et heure correcte";

// Modulo that stays in 0..m-1 for negative day numbers.
Integer FloorMod(Int64 v, Integer m) {
  const Int64 r = v % m;
  return static_cast<Integer>(r < 0 ? r + m : r);
}

struct LocalNow {
  struct tm Tm {};
  Word Milli = 0;
};

LocalNow ReadLocalClock() {
  struct timespec ts {};
  clock_gettime(CLOCK_REALTIME, &ts);
  LocalNow r;
  const time_t secs = ts.tv_sec;
  localtime_r(&secs, &r.Tm);
  r.Milli = static_cast<Word>(ts.tv_nsec / 1000000);
  return r;
}

// The original's ReplaceTime: the magnitude of the fraction is the time of day on both sides of 0.
TDateTime ReplaceTime(TDateTime d, TDateTime nouvelle) {
  const double jour = std::trunc(d.Valeur);
  const double heure = std::fabs(nouvelle.Valeur - std::trunc(nouvelle.Valeur));
  return TDateTime(jour >= 0 ? jour + heure : jour - heure);
}

}  // namespace

TTimeStamp DateTimeToTimeStamp(TDateTime d) {
  if (!std::isfinite(d.Valeur) || std::fabs(d.Valeur) > MaxDays)
    throw EConvertError(SDateEncodeError);
  // Computed in extended precision and rounded half to even, as the original's Round.
  const auto ms = static_cast<Int64>(
      std::nearbyint(static_cast<long double>(d.Valeur) * static_cast<long double>(MSecsPerDay)));
  TTimeStamp r;
  r.Date = static_cast<Integer>(DateDelta + ms / IMSecsPerDay);
  r.Time = static_cast<Integer>((ms < 0 ? -ms : ms) % IMSecsPerDay);
  return r;
}

TDateTime TimeStampToDateTime(const TTimeStamp& ts) {
  const double jour = static_cast<double>(static_cast<Int64>(ts.Date) - DateDelta);
  const double heure = ts.Time / MSecsPerDay;
  return TDateTime(jour < 0 ? jour - heure : jour + heure);
}

bool IsLeapYear(Word annee) { return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0); }

Word DaysInAMonth(Word annee, Word mois) {
  if (mois < 1 || mois > 12) return 0;
  return MonthDays[IsLeapYear(annee)][mois];
}

bool TryEncodeDate(Word annee, Word mois, Word jour, TDateTime& out) {
  if (annee < 1 || annee > 9999 || mois < 1 || mois > 12) return false;
  const Word* table = MonthDays[IsLeapYear(annee)];
  if (jour < 1 || jour > table[mois]) return false;
  Integer j = jour;
  for (Word m = 1; m < mois; ++m) j += table[m];
  const Integer i = annee - 1;
  out = TDateTime(static_cast<double>(i * 365 + i / 4 - i / 100 + i / 400 + j - DateDelta));
  return true;
}

bool TryEncodeTime(Word heure, Word minute, Word seconde, Word milli, TDateTime& out) {
  if (heure >= HoursPerDay || minute >= 60 || seconde >= 60 || milli >= 1000) return false;
  const Integer ms = heure * 3600000 + minute * 60000 + seconde * 1000 + milli;
  out = TDateTime(ms / MSecsPerDay);
  return true;
}

TDateTime EncodeDate(Word annee, Word mois, Word jour) {
  TDateTime r;
  if (!TryEncodeDate(annee, mois, jour, r)) throw EConvertError(SDateEncodeError);
  return r;
}

TDateTime EncodeTime(Word heure, Word minute, Word seconde, Word milli) {
  TDateTime r;
  if (!TryEncodeTime(heure, minute, seconde, milli, r)) throw EConvertError(STimeEncodeError);
  return r;
}

bool TryEncodeDateTime(Word annee, Word mois, Word jour, Word heure, Word minute, Word seconde,
                       Word milli, TDateTime& out) {
  TDateTime date, heureDuJour;
  if (!TryEncodeDate(annee, mois, jour, date)) return false;
  if (!TryEncodeTime(heure, minute, seconde, milli, heureDuJour)) return false;
  out = TDateTime(date.Valeur >= 0 ? date.Valeur + heureDuJour.Valeur
                                   : date.Valeur - heureDuJour.Valeur);
  return true;
}

TDateTime EncodeDateTime(Word annee, Word mois, Word jour, Word heure, Word minute, Word seconde,
                         Word milli) {
  TDateTime r;
  if (TryEncodeDateTime(annee, mois, jour, heure, minute, seconde, milli, r)) return r;
  const TFormatSettings& fs = TFormatSettings::Courant();
  const String texte = IntToStr(annee) + fs.DateSeparator + IntToStr(mois) + fs.DateSeparator +
                       IntToStr(jour) + u' ' + IntToStr(heure) + fs.TimeSeparator +
                       IntToStr(minute) + fs.TimeSeparator + IntToStr(seconde) +
                       fs.DecimalSeparator + IntToStr(milli);
  throw EConvertError(Format(SInvalidDateTime, {texte}));
}

bool DecodeDateFully(TDateTime d, Word& annee, Word& mois, Word& jour, Word& jourSemaine) {
  Int64 t = DateTimeToTimeStamp(d).Date;
  if (t <= 0) {
    annee = mois = jour = jourSemaine = 0;
    return false;
  }
  jourSemaine = static_cast<Word>(t % 7 + 1);
  --t;
  constexpr Int64 D1 = 365, D4 = D1 * 4 + 1, D100 = D4 * 25 - 1, D400 = D100 * 4 + 1;
  Int64 y = 1 + (t / D400) * 400;
  t %= D400;
  Int64 i = t / D100, r = t % D100;
  if (i == 4) {  // the last day of a 400-year cycle
    --i;
    r += D100;
  }
  y += i * 100;
  i = r / D4;
  r %= D4;
  y += i * 4;
  i = r / D1;
  r %= D1;
  if (i == 4) {  // the last day of a leap-year cycle
    --i;
    r += D1;
  }
  y += i;
  annee = static_cast<Word>(y);
  const bool bissextile = IsLeapYear(annee);
  const Word* table = MonthDays[bissextile];
  Word m = 1;
  while (r >= table[m]) {
    r -= table[m];
    ++m;
  }
  mois = m;
  jour = static_cast<Word>(r + 1);
  return bissextile;
}

void DecodeDate(TDateTime d, Word& annee, Word& mois, Word& jour) {
  Word jourSemaine;
  DecodeDateFully(d, annee, mois, jour, jourSemaine);
}

void DecodeTime(TDateTime d, Word& heure, Word& minute, Word& seconde, Word& milli) {
  const Integer ms = DateTimeToTimeStamp(d).Time;
  const Integer minutes = ms / 60000;
  const Integer reste = ms % 60000;
  heure = static_cast<Word>(minutes / 60);
  minute = static_cast<Word>(minutes % 60);
  seconde = static_cast<Word>(reste / 1000);
  milli = static_cast<Word>(reste % 1000);
}

Word DayOfWeek(TDateTime d) {
  return static_cast<Word>(FloorMod(DateTimeToTimeStamp(d).Date, 7) + 1);
}

Word DayOfTheWeek(TDateTime d) {
  return static_cast<Word>(FloorMod(Int64(DateTimeToTimeStamp(d).Date) - 1, 7) + 1);
}

TDateTime DateOf(TDateTime d) { return TDateTime(std::trunc(d.Valeur)); }

TDateTime TimeOf(TDateTime d) { return TDateTime(d.Valeur - std::trunc(d.Valeur)); }

TDateTime Now() {
  const LocalNow n = ReadLocalClock();
  return TDateTime(EncodeDate(static_cast<Word>(n.Tm.tm_year + 1900),
                              static_cast<Word>(n.Tm.tm_mon + 1), static_cast<Word>(n.Tm.tm_mday))
                       .Valeur +
                   EncodeTime(static_cast<Word>(n.Tm.tm_hour), static_cast<Word>(n.Tm.tm_min),
                              // A leap second reads as the last second of its minute.
                              static_cast<Word>(n.Tm.tm_sec > 59 ? 59 : n.Tm.tm_sec), n.Milli)
                       .Valeur);
}

TDateTime Date() {
  const LocalNow n = ReadLocalClock();
  return EncodeDate(static_cast<Word>(n.Tm.tm_year + 1900), static_cast<Word>(n.Tm.tm_mon + 1),
                    static_cast<Word>(n.Tm.tm_mday));
}

Word CurrentYear() { return static_cast<Word>(ReadLocalClock().Tm.tm_year + 1900); }

TDateTime IncMonth(TDateTime d, Integer mois) {
  Word annee, m, jour;
  DecodeDate(d, annee, m, jour);
  const Int64 total = Int64(annee) * 12 + (m - 1) + mois;
  const Int64 nouvelleAnnee = total >= 0 ? total / 12 : -1;
  const Int64 nouveauMois = total - nouvelleAnnee * 12 + 1;
  if (nouvelleAnnee < 1 || nouvelleAnnee > 9999) throw EConvertError(SDateEncodeError);
  const Word dernier =
      DaysInAMonth(static_cast<Word>(nouvelleAnnee), static_cast<Word>(nouveauMois));
  const TDateTime r = EncodeDate(static_cast<Word>(nouvelleAnnee), static_cast<Word>(nouveauMois),
                                 jour > dernier ? dernier : jour);
  return ReplaceTime(r, d);
}

Word YearOf(TDateTime d) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  return a;
}

Word MonthOf(TDateTime d) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  return m;
}

Word DayOf(TDateTime d) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  return j;
}

TDateTime UnixToDateTime(Int64 secondes) {
  Int64 jours = secondes / SecsPerDay;
  Int64 reste = secondes % SecsPerDay;
  if (reste < 0) {
    reste += SecsPerDay;
    --jours;
  }
  const double jour = static_cast<double>(jours + UnixDateDelta);
  const double heure = static_cast<double>(reste) / SecsPerDay;
  // Before 1899-12-30 the fraction keeps counting forwards from midnight.
  return TDateTime(jour < 0 ? jour - heure : jour + heure);
}

Int64 DateTimeToUnix(TDateTime d) {
  if (!std::isfinite(d.Valeur) || std::fabs(d.Valeur) > MaxDays)
    throw EConvertError(SDateEncodeError);
  // Back to a linear day count first, so that dates before 1899-12-30 convert correctly.
  const long double v = d.Valeur;
  const long double lineaire = v >= 0 ? v : std::trunc(v) + std::fabs(v - std::trunc(v));
  return static_cast<Int64>(std::nearbyint((lineaire - UnixDateDelta) * SecsPerDay));
}

}  // namespace ql
