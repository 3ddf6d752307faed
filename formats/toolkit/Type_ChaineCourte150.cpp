#include "formats/toolkit/Type_ChaineCourte150.h"

namespace ql::Type_ChaineCourte150 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<150>();
  ChaineCourte::AttribuerFacettesAnsi<151>();
}

}  // namespace ql::Type_ChaineCourte150
