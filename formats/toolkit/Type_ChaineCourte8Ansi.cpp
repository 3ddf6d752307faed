#include "formats/toolkit/Type_ChaineCourte8Ansi.h"

namespace ql::Type_ChaineCourte8Ansi {

void Initialiser() { ChaineCourte::AttribuerFacettesAnsi<8>(); }

}  // namespace ql::Type_ChaineCourte8Ansi
