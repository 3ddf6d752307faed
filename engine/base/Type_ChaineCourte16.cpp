#include "engine/base/Type_ChaineCourte16.h"

namespace ql::Type_ChaineCourte16 {

void Initialiser() { ChaineCourte::AttribuerFacettes<16>(); }

}  // namespace ql::Type_ChaineCourte16
