#include "foundation/stores/Type_ChaineCourte12.h"

namespace ql::Type_ChaineCourte12 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<12>();
  ChaineCourte::AttribuerFacettesAnsi<12>();
}

}  // namespace ql::Type_ChaineCourte12
