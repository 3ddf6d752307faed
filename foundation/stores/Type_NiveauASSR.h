// Levels of the road-safety certificate (ASSR) a pupil holds.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeNiveauASSR : Byte { ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous };
QL_ENUM(TypeNiveauASSR, ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous)

namespace Type_NiveauASSR {
// Both levels give ASSR_Tous, one of them its own level, neither ASSR_Aucun.
TypeNiveauASSR NiveauASSRDepuisNiveaux(bool ANiveau1, bool ANiveau2);
}  // namespace Type_NiveauASSR

}  // namespace ql
