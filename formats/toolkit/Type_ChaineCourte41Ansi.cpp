#include "formats/toolkit/Type_ChaineCourte41Ansi.h"

namespace ql::Type_ChaineCourte41Ansi {

void Initialiser() { ChaineCourte::AttribuerFacettesAnsi<41>(); }

}  // namespace ql::Type_ChaineCourte41Ansi
