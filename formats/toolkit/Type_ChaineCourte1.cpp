#include "formats/toolkit/Type_ChaineCourte1.h"

namespace ql::Type_ChaineCourte1 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<1>();
  ChaineCourte::AttribuerFacettesAnsi<1>();
}

}  // namespace ql::Type_ChaineCourte1
