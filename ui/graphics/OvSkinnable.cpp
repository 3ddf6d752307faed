#include "ui/graphics/OvSkinnable.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "ui/graphics/I_GestionSkin.h"

namespace ql {

IPtr<IGestionSkin> GetGestionSkin() { return TSingletonDictionnaireExtensions::Extension<IGestionSkin>(); }

}  // namespace ql
