#include "foundation/stores/Type_ChaineCourte50.h"

namespace ql::Type_ChaineCourte50 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<50>();
  ChaineCourte::AttribuerFacettesAnsi<50>();
}

}  // namespace ql::Type_ChaineCourte50
