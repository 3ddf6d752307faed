// What the recipient block of a transcript shows.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeAffichageDestinataire : Byte { AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse };
QL_ENUM(TypeAffichageDestinataire, AD_NePasAfficher, AD_AfficherNom, AD_AfficherAdresse)

}  // namespace ql
