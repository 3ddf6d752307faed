// The meals a pupil takes at school, per week day (entry d for day d of TypeJourSemaine).
#pragma once

#include <array>

#include "tables/types/Type_GenreRepasEleve.h"

namespace ql {

using TypeRegimeHebdomadaire = std::array<TypeRepasEleve, 7>;

}  // namespace ql
