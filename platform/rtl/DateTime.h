// Dates and times: days since 1899-12-30 as a double, the fraction being the time of day
// (local time). 0 is the empty date; NaN stands for "no value" where a caller needs one.
// Before 1899-12-30 the value is negative but its fraction still counts forwards from
// midnight: -1.25 is 1899-12-29 06:00, as the original stores it.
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

inline constexpr Integer HoursPerDay = 24;
inline constexpr Integer MinsPerDay = 24 * 60;
inline constexpr Integer SecsPerDay = 24 * 60 * 60;
inline constexpr double MSecsPerDay = 86400000.0;
inline constexpr Integer DateDelta = 693594;     // days from 0001-01-01 to 1899-12-30
inline constexpr Integer UnixDateDelta = 25569;  // days from 1899-12-30 to 1970-01-01

// A date as whole days since 0001-01-01 (day 1) and milliseconds since midnight.
struct TTimeStamp {
  Integer Time = 0;
  Integer Date = 0;
};

// Raises EConvertError for NaN, infinities and values too large to count in milliseconds.
TTimeStamp DateTimeToTimeStamp(TDateTime d);
TDateTime TimeStampToDateTime(const TTimeStamp& ts);

bool IsLeapYear(Word annee);
// 0 for a month outside 1..12.
Word DaysInAMonth(Word annee, Word mois);
// Raise EConvertError ("Argument de date non valide", "Argument d'heure non valide").
TDateTime EncodeDate(Word annee, Word mois, Word jour);
TDateTime EncodeTime(Word heure, Word minute, Word seconde, Word milli);
bool TryEncodeDate(Word annee, Word mois, Word jour, TDateTime& out);
bool TryEncodeTime(Word heure, Word minute, Word seconde, Word milli, TDateTime& out);
// Raises EConvertError "'%s' n'est pas une date et heure correcte".
TDateTime EncodeDateTime(Word annee, Word mois, Word jour, Word heure, Word minute, Word seconde,
                         Word milli);
bool TryEncodeDateTime(Word annee, Word mois, Word jour, Word heure, Word minute, Word seconde,
                       Word milli, TDateTime& out);
// Dates before 0001-01-01 decode as 0/0/0.
void DecodeDate(TDateTime d, Word& annee, Word& mois, Word& jour);
// As DecodeDate plus the day of the week (1 = Sunday); true when the year is a leap year.
bool DecodeDateFully(TDateTime d, Word& annee, Word& mois, Word& jour, Word& jourSemaine);
void DecodeTime(TDateTime d, Word& heure, Word& minute, Word& seconde, Word& milli);
// 1 = Sunday ... 7 = Saturday, as the original's DayOfWeek.
Word DayOfWeek(TDateTime d);
// ISO: 1 = Monday ... 7 = Sunday.
Word DayOfTheWeek(TDateTime d);
TDateTime DateOf(TDateTime d);
TDateTime TimeOf(TDateTime d);
TDateTime Now();
TDateTime Date();
Word CurrentYear();
// Adds months, clamping the day to the length of the target month; keeps the time of day.
TDateTime IncMonth(TDateTime d, Integer mois = 1);
Word YearOf(TDateTime d);
Word MonthOf(TDateTime d);
Word DayOf(TDateTime d);
// Seconds since 1970-01-01 to a TDateTime and back, with no time-zone conversion (the original
// treats both sides as UTC). DateTimeToUnix rounds to the nearest second.
TDateTime UnixToDateTime(Int64 secondes);
Int64 DateTimeToUnix(TDateTime d);

}  // namespace ql
