// Where a level-period relation comes from: the user or one of the two explanatory relations.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationRelationNiveauperiodeNotation : Byte {
  OCRNPN_Utilisateur,
  OCRNPN_Expl_3iemeBrevetBlanc,
  OCRNPN_Expl_TerminaleBacBlanc
};
QL_ENUM(TypeOrigineCreationRelationNiveauperiodeNotation, OCRNPN_Utilisateur, OCRNPN_Expl_3iemeBrevetBlanc,
        OCRNPN_Expl_TerminaleBacBlanc)

}  // namespace ql
