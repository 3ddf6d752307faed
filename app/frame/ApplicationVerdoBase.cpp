#include "app/frame/ApplicationVerdoBase.h"

namespace ql {

void TApplicationVerdoBase::Demarrer() {
  TApplicationVerdo::Demarrer();
  DeclarerImagesTexte();
}

}  // namespace ql
