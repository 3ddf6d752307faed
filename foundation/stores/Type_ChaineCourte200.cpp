#include "foundation/stores/Type_ChaineCourte200.h"

namespace ql::Type_ChaineCourte200 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<200>();
  ChaineCourte::AttribuerFacettesAnsi<200>();
}

}  // namespace ql::Type_ChaineCourte200
