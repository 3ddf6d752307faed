// Dates and times: days since 1899-12-30 as a double, the fraction being the time of day
// (local time). 0 is the empty date; NaN stands for "no value" where a Part says so.
#pragma once

#include <compare>

#include "platform/rtl/Types.h"

namespace ql {

struct TDateTime {
  double Valeur = 0.0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double v) : Valeur(v) {}
  constexpr bool operator==(const TDateTime&) const = default;
  constexpr auto operator<=>(const TDateTime& o) const { return Valeur <=> o.Valeur; }
  constexpr bool EstVide() const { return Valeur == 0.0; }
};

inline constexpr double MSecsPerDay = 86400000.0;
inline constexpr Integer DateDelta = 693594;  // days from 0001-01-01 to 1899-12-30

bool IsLeapYear(Word annee);
Word DaysInAMonth(Word annee, Word mois);
// Raise EConvertError on an invalid date or time.
TDateTime EncodeDate(Word annee, Word mois, Word jour);
TDateTime EncodeTime(Word heure, Word minute, Word seconde, Word milli);
bool TryEncodeDate(Word annee, Word mois, Word jour, TDateTime& out);
bool TryEncodeTime(Word heure, Word minute, Word seconde, Word milli, TDateTime& out);
TDateTime EncodeDateTime(Word annee, Word mois, Word jour, Word heure, Word minute, Word seconde,
                         Word milli);
void DecodeDate(TDateTime d, Word& annee, Word& mois, Word& jour);
void DecodeTime(TDateTime d, Word& heure, Word& minute, Word& seconde, Word& milli);
// 1 = Sunday ... 7 = Saturday, as the original's DayOfWeek.
Word DayOfWeek(TDateTime d);
// ISO: 1 = Monday ... 7 = Sunday.
Word DayOfTheWeek(TDateTime d);
TDateTime DateOf(TDateTime d);
TDateTime TimeOf(TDateTime d);
TDateTime Now();
TDateTime Date();
TDateTime IncMonth(TDateTime d, Integer mois);
Word YearOf(TDateTime d);
Word MonthOf(TDateTime d);
Word DayOf(TDateTime d);
// Seconds since 1970-01-01 UTC to a local TDateTime and back.
TDateTime UnixToDateTime(Int64 secondes);
Int64 DateTimeToUnix(TDateTime d);

}  // namespace ql
