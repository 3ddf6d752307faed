#include "formats/toolkit/Type_ChaineCourte2.h"

namespace ql::Type_ChaineCourte2 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<2>();
  ChaineCourte::AttribuerFacettesAnsi<2>();
}

}  // namespace ql::Type_ChaineCourte2
