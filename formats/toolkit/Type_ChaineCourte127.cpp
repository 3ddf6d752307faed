#include "formats/toolkit/Type_ChaineCourte127.h"

namespace ql::Type_ChaineCourte127 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<127>();
  ChaineCourte::AttribuerFacettesAnsi<127>();
}

}  // namespace ql::Type_ChaineCourte127
