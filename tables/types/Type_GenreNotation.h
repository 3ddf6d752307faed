// The grading rhythm of a class, a group or a grading period, and its label.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreNotation : Byte { Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple };
QL_ENUM(TypeGenreNotation, Aucun, Trimestrielle, Semestrielle, Annuelle, Multiple)
using TypeEnsembleGenreNotation = SetOf<TypeGenreNotation, 0, 4>;

namespace Type_GenreNotation {

inline constexpr StringView RS_Aucun = u"Indéterminée";
inline constexpr StringView RS_Trimestrielle = u"Trimestrielle";
inline constexpr StringView RS_Semestrielle = u"Semestrielle";
inline constexpr StringView RS_Annuelle = u"Continue";
inline constexpr StringView RS_Multiple = u"Multiple";

// Only the low 7 bits of the value are looked at; a value beyond the last rhythm (a stored byte
// out of range) raises ERangeError "Valeur hors limites".
String LibelleGenreNotation(TypeGenreNotation AGenre);

}  // namespace Type_GenreNotation
}  // namespace ql
