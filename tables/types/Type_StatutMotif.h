// The status of a resource-absence motive for one kind of resource, with its label.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeStatutMotif : Byte { SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve };
QL_ENUM(TypeStatutMotif, SMAucun, Administratif, Personnel, Accompagnateur, AbsEleve)

inline constexpr StringView Type_StatutMotif_RS_Aucun = u"Aucun";
inline constexpr StringView Type_StatutMotif_RS_Administratif = u"Administratif";
inline constexpr StringView Type_StatutMotif_RS_Personnel = u"Personnel";
inline constexpr StringView Type_StatutMotif_RS_Accompagnateur = u"Accompagnateur";
inline constexpr StringView Type_StatutMotif_RS_AbsEleve = u"Classe";

// Raises ERangeError for a value outside the enumeration.
StringView LibelleStatutMotif(TypeStatutMotif AStatut);

}  // namespace ql
