#include "engine/base/Type_ChaineCourte10.h"

namespace ql::Type_ChaineCourte10 {

void Initialiser() { ChaineCourte::AttribuerFacettes<10>(); }

}  // namespace ql::Type_ChaineCourte10
