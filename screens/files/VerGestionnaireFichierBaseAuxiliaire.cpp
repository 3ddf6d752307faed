#include "screens/files/VerGestionnaireFichierBaseAuxiliaire.h"

namespace ql {

void TGestionnaireFichierBaseAuxiliaire::TraiterApresLecture(bool, const String&) {}

}  // namespace ql
