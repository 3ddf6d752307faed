#include "formats/toolkit/Type_ChaineCourte40.h"

namespace ql::Type_ChaineCourte40 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<40>();
  ChaineCourte::AttribuerFacettesAnsi<40>();
}

}  // namespace ql::Type_ChaineCourte40
