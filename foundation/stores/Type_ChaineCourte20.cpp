#include "foundation/stores/Type_ChaineCourte20.h"

namespace ql::Type_ChaineCourte20 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<20>();
  ChaineCourte::AttribuerFacettesAnsi<20>();
}

}  // namespace ql::Type_ChaineCourte20
