// Rounding modes of marks and averages.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeArrondi : Byte {
  PasDArrondi,               // none
  DemiPointSuperieur,        // up to the next half point
  PointSuperieur,            // up to the next whole point
  DixiemePointSuperieur,     // up to the next tenth
  DemiPointLePlusProche,     // nearest half point, halves up
  PointLePlusProche,         // nearest whole point, halves up
  DixiemePointLePlusProche,  // nearest tenth, halves up
};
QL_ENUM(TypeArrondi, PasDArrondi, DemiPointSuperieur, PointSuperieur, DixiemePointSuperieur,
        DemiPointLePlusProche, PointLePlusProche, DixiemePointLePlusProche)

}  // namespace ql
