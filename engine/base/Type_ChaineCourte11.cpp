#include "engine/base/Type_ChaineCourte11.h"

namespace ql::Type_ChaineCourte11 {

void Initialiser() { ChaineCourte::AttribuerFacettes<11>(); }

}  // namespace ql::Type_ChaineCourte11
