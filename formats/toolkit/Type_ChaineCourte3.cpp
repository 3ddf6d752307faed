#include "formats/toolkit/Type_ChaineCourte3.h"

namespace ql::Type_ChaineCourte3 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<3>();
  ChaineCourte::AttribuerFacettesAnsi<3>();
}

}  // namespace ql::Type_ChaineCourte3
