#include "app/display/CompositionAffichageParametre.h"

namespace ql {

Word TCompositionAffichageParametre::ClasseTaille(Integer, Integer) {
  return OvCompositionAffichage::ClasseTailleParametre;
}

}  // namespace ql
