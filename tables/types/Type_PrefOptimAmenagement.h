// The day-layout preference of a timetable resource, and its labels.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypePrefAmenagementOptim : Byte { paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser };
QL_ENUM(TypePrefAmenagementOptim, paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser)

// In value order.
inline constexpr StringView LibellesPrefAmenagementOptim[] = {u"Aucune", u"Finir tôt", u"Commencer tard",
                                                              u"Equilibrer les journées", u"Regrouper les journées"};

}  // namespace ql
