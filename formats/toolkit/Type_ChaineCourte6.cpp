#include "formats/toolkit/Type_ChaineCourte6.h"

namespace ql::Type_ChaineCourte6 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<6>();
  ChaineCourte::AttribuerFacettesAnsi<6>();
}

}  // namespace ql::Type_ChaineCourte6
