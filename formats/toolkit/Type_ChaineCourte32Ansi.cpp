#include "formats/toolkit/Type_ChaineCourte32Ansi.h"

namespace ql::Type_ChaineCourte32Ansi {

void Initialiser() { ChaineCourte::AttribuerFacettesAnsi<32>(); }

}  // namespace ql::Type_ChaineCourte32Ansi
