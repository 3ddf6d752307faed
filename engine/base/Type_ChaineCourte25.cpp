#include "engine/base/Type_ChaineCourte25.h"

namespace ql::Type_ChaineCourte25 {

void Initialiser() { ChaineCourte::AttribuerFacettes<25>(); }

}  // namespace ql::Type_ChaineCourte25
