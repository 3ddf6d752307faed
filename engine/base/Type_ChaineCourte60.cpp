#include "engine/base/Type_ChaineCourte60.h"

namespace ql::Type_ChaineCourte60 {

void Initialiser() { ChaineCourte::AttribuerFacettes<60>(); }

}  // namespace ql::Type_ChaineCourte60
