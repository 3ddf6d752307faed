#include "ui/Demarrage.h"

#include "foundation/Demarrage.h"

namespace ql::ui {

// The class layer has no unit state of its own to start.
void DeclarerUnites() { ql::foundation::DeclarerUnites(); }

}  // namespace ql::ui
