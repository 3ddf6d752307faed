#include "formats/toolkit/Type_ChaineCourte10Ansi.h"

namespace ql::Type_ChaineCourte10Ansi {

void Initialiser() { ChaineCourte::AttribuerFacettesAnsi<10>(); }

}  // namespace ql::Type_ChaineCourte10Ansi
