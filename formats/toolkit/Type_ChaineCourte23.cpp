#include "formats/toolkit/Type_ChaineCourte23.h"

namespace ql::Type_ChaineCourte23 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<23>();
  ChaineCourte::AttribuerFacettesAnsi<23>();
}

}  // namespace ql::Type_ChaineCourte23
