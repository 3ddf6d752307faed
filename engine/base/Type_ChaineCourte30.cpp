#include "engine/base/Type_ChaineCourte30.h"

namespace ql::Type_ChaineCourte30 {

void Initialiser() {
  ChaineCourte::AttribuerFacettes<30>();
  ChaineCourte::AttribuerFacettesAnsi<30>();
}

}  // namespace ql::Type_ChaineCourte30
