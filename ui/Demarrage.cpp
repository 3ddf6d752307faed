#include "ui/Demarrage.h"

#include "engine/Demarrage.h"

namespace ql::ui {

// The class layer has no unit state of its own to start.
void DeclarerUnites() { ql::engine::DeclarerUnites(); }

}  // namespace ql::ui
