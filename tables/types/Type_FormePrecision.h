// The form of a precision entered for a group of a course's resource.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeFormePrecision : Byte {
  fpRessourcePrimaire,
  fpRessourceExclusive,
  fpClasseAPartager,
  fpClassePartiePredefinie
};
QL_ENUM(TypeFormePrecision, fpRessourcePrimaire, fpRessourceExclusive, fpClasseAPartager, fpClassePartiePredefinie)

}  // namespace ql
