// Counts of failed connection attempts that a person record keeps, positions 0 to 10.
#pragma once

#include <array>

#include "platform/rtl/Types.h"

namespace ql {

using TypeTableauTentativeConnexionCompte = std::array<Word, 11>;
static_assert(sizeof(TypeTableauTentativeConnexionCompte) == 22);

}  // namespace ql
