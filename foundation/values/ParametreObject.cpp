#include "foundation/values/ParametreObject.h"

namespace ql {

void TParametreObject::Assigner(TCustomParametre* source) {
  TParametreValeur<TMethodesObject>::Assigner(source);
  if (source && source != this) FPossedeValeur = false;
}

}  // namespace ql
