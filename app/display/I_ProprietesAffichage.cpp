#include "app/display/I_ProprietesAffichage.h"

#include "foundation/core/DictionnaireExtensions.h"

namespace ql {

IPtr<IProprietesAffichage> GetProprietesAffichage() {
  return TSingletonDictionnaireExtensions::Extension<IProprietesAffichage>();
}

}  // namespace ql
