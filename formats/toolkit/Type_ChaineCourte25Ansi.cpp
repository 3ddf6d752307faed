#include "formats/toolkit/Type_ChaineCourte25Ansi.h"

namespace ql::Type_ChaineCourte25Ansi {

void Initialiser() { ChaineCourte::AttribuerFacettesAnsi<25>(); }

}  // namespace ql::Type_ChaineCourte25Ansi
