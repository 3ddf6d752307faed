// Whether a date is a working day of the current base's school year.
#pragma once

#include "platform/rtl/DateTime.h"

namespace ql::VerJoursOuvres {
// 3 outside the school year, 1 a public holiday, 0 a day the weekly grid works, 2 one it does not
// (tested in that order: a holiday on a day off answers 1).
Byte GenreDuJour(TDateTime ADate);
// False outside the school year; else the grid's day and, with AAvecFeries, not a public holiday.
bool EstUnJourOuvre(bool AAvecFeries, TDateTime ADate);
}  // namespace ql::VerJoursOuvres
