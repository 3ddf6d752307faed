#include "foundation/containers/CouleurActive.h"

namespace ql {

void TOvCouleurActive::SetCouleur(bool AIndex, TColor ACouleur) {
  (AIndex ? FCouleurActive : FCouleurInactive) = ACouleur;
  if (FParent) FParent->Invalidate();
}

}  // namespace ql
