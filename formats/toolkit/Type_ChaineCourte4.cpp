#include "formats/toolkit/Type_ChaineCourte4.h"

namespace ql::Type_ChaineCourte4 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<4>();
  ChaineCourte::AttribuerFacettesAnsi<4>();
}

}  // namespace ql::Type_ChaineCourte4
