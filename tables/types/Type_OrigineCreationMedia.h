// Origin of a medium of exchange: the user's, or one of the six fixed media.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationMedia : Byte {
  OCM_Utilisateur,
  OCM_Pre_Telephone,
  OCM_Pre_Lettre,
  OCM_Pre_Fax,
  OCM_Pre_Mail,
  OCM_Pre_Entretien,
  OCM_Pre_SMS
};
QL_ENUM(TypeOrigineCreationMedia, OCM_Utilisateur, OCM_Pre_Telephone, OCM_Pre_Lettre, OCM_Pre_Fax, OCM_Pre_Mail,
        OCM_Pre_Entretien, OCM_Pre_SMS)

}  // namespace ql
