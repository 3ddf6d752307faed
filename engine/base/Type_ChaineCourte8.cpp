#include "engine/base/Type_ChaineCourte8.h"

namespace ql::Type_ChaineCourte8 {

void Initialiser() { ChaineCourte::AttribuerFacettes<8>(); }

}  // namespace ql::Type_ChaineCourte8
