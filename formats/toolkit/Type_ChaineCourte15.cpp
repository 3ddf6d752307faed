#include "formats/toolkit/Type_ChaineCourte15.h"

namespace ql::Type_ChaineCourte15 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<15>();
  ChaineCourte::AttribuerFacettesAnsi<15>();
}

}  // namespace ql::Type_ChaineCourte15
