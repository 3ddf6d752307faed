#include "formats/toolkit/Type_ChaineCourte16Ansi.h"

namespace ql::Type_ChaineCourte16Ansi {

void Initialiser() { ChaineCourte::AttribuerFacettesAnsi<16>(); }

}  // namespace ql::Type_ChaineCourte16Ansi
