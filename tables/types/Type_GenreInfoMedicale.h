// The kind of an item of medical information.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreInfoMedicale : Byte { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
QL_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)

}  // namespace ql
