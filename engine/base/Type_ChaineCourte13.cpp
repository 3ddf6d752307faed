#include "engine/base/Type_ChaineCourte13.h"

namespace ql::Type_ChaineCourte13 {

void Initialiser() { ChaineCourte::AttribuerFacettes<13>(); }

}  // namespace ql::Type_ChaineCourte13
