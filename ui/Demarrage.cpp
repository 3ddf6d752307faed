#include "ui/Demarrage.h"

#include "foundation/Demarrage.h"
#include "platform/rtl/Units.h"
#include "ui/graphics/OvConstantes.h"

namespace ql::ui {

void DeclarerUnites() {
  ql::foundation::DeclarerUnites();
  DeclarerUnite({"OvConstantes", &OvConstantes::Initialiser, nullptr});
}

}  // namespace ql::ui
