#include "ui/controls/I_GestionInfosDynamiques.h"

#include "foundation/core/DictionnaireExtensions.h"

namespace ql {

IPtr<IGestionInfosDynamiques> GetGestionInfosDynamiques() {
  return TSingletonDictionnaireExtensions::Extension<IGestionInfosDynamiques>();
}

}  // namespace ql
