// Durations counted in places of the weekly grid (its place length from the current base's grid
// parameters) or in minutes, as numbers and in the configured duration form.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql::VerDuree {

// The text of ANombrePlaces places in the configured duration form.
void StrDureeEnPlaces(Cardinal ANombrePlaces, String& ATexte);
void StrDureeEnMinutes(Integer AMinutes, String& ATexte);
// Places times the place length in whole minutes (the length rounded to the minute first); 0
// without current base.
Int64 MinutesDePlaces(Cardinal ANombrePlaces);
// Whole hours of MinutesDePlaces.
Int64 HeuresDePlaces(Cardinal ANombrePlaces);
// A time of day as "1h05", or "45min" under one hour (seconds ignored).
void StrDureeHeuresMinutes(String& ATexte, TDateTime AHeure);

}  // namespace ql::VerDuree
