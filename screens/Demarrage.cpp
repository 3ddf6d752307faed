#include "screens/Demarrage.h"

#include "print/Demarrage.h"

namespace ql::screens {

void DeclarerUnites() { ql::print::DeclarerUnites(); }

}  // namespace ql::screens
