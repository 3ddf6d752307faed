// The family situation of a pupil.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeInfoParents {
  ByteBool Orphelin;
  ByteBool Pupille;  // ward of the nation
};
QL_RECORD(TypeInfoParents, Orphelin, Pupille)

}  // namespace ql
