// The kinds of element of the parent-teacher meetings, and the minute scale their times use.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreRencontre : Byte { GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre };
QL_ENUM(TypeGenreRencontre, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable, GR_Rencontre)

namespace Type_GenreRencontre {
// Times of a session day are minutes from midnight; the number of minutes in a day stands for
// no time (a meeting not placed).
inline constexpr Cardinal MinutesParJour = 1440;
inline constexpr Cardinal HoraireAucun = MinutesParJour;
}  // namespace Type_GenreRencontre

}  // namespace ql
