#include "formats/toolkit/Type_ChaineCourte60Ansi.h"

namespace ql::Type_ChaineCourte60Ansi {

void Initialiser() { ChaineCourte::AttribuerFacettesAnsi<60>(); }

}  // namespace ql::Type_ChaineCourte60Ansi
