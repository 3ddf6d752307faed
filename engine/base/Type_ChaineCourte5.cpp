#include "engine/base/Type_ChaineCourte5.h"

namespace ql::Type_ChaineCourte5 {

void Initialiser() { ChaineCourte::AttribuerFacettes<5>(); }

}  // namespace ql::Type_ChaineCourte5
