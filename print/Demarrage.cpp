#include "print/Demarrage.h"

#include "app/Demarrage.h"

namespace ql::print {

void DeclarerUnites() { ql::app::DeclarerUnites(); }

}  // namespace ql::print
