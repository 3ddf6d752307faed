#include "engine/formats/GestionnaireFichier.h"

namespace ql {

void TGestionnaireFichier::ApresLectureBase(TNetBase* base) { MAJApresChargementDeBase(base); }

void TGestionnaireFichier::ApresCreationBase(TNetBase* base) { MAJApresChargementDeBase(base); }

}  // namespace ql
