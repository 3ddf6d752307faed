// The kinds of week of an alternating timetable, and their link with place frequencies.
#pragma once

#include "tables/types/Type_FrequencePlace.h"

namespace ql {

enum class TypeGenrePeriode : Byte { SemaineA, SemaineB, SemaineAB, SemaineQ };
QL_ENUM(TypeGenrePeriode, SemaineA, SemaineB, SemaineAB, SemaineQ)

namespace Type_GenrePeriode {

// QZ1 -> SemaineA, QZ2 -> SemaineB, H -> SemaineAB.
TypeGenrePeriode GenrePeriodeDeFrequencePlace(TypeFrequencePlace AFrequence);
// SemaineA -> QZ1, SemaineB -> QZ2, SemaineAB and SemaineQ -> H.
TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode AGenre);

}  // namespace Type_GenrePeriode
}  // namespace ql
