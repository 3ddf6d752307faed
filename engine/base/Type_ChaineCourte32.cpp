#include "engine/base/Type_ChaineCourte32.h"

namespace ql::Type_ChaineCourte32 {

void Initialiser() { ChaineCourte::AttribuerFacettes<32>(); }

}  // namespace ql::Type_ChaineCourte32
