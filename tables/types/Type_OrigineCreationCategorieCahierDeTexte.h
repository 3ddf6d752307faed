// The origin of a homework-book category: a user's, or one of the six predefined ones.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationCategorieCahierDeTexte : Byte {
  OCCCDT_Utilisateur,
  OCCCDT_Pre_Cours,
  OCCCDT_Pre_Correction,
  OCCCDT_Pre_Devoir,
  OCCCDT_Pre_Interro,
  OCCCDT_Pre_TD,
  OCCCDT_Pre_TP
};
QL_ENUM(TypeOrigineCreationCategorieCahierDeTexte, OCCCDT_Utilisateur, OCCCDT_Pre_Cours, OCCCDT_Pre_Correction,
        OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD, OCCCDT_Pre_TP)

}  // namespace ql
