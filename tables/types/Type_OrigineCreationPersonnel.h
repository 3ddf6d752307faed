// Roles of staff members: those entered by users, and the example roles.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationPersonnel : Byte {
  OCPe_Utilisateur,
  OCPe_Expl_ChefDEtab,
  OCPe_Expl_CPE,
  OCPe_Expl_AssSociale,
  OCPe_Expl_Surveillant,
  OCPe_Expl_ConseilDiscipline
};
QL_ENUM(TypeOrigineCreationPersonnel, OCPe_Utilisateur, OCPe_Expl_ChefDEtab, OCPe_Expl_CPE, OCPe_Expl_AssSociale,
        OCPe_Expl_Surveillant, OCPe_Expl_ConseilDiscipline)

}  // namespace ql
