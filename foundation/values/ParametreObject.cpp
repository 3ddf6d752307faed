#include "foundation/values/ParametreObject.h"

namespace ql {

void TParametreObject::Assigner(TCustomParametre* source) {
  TParametreValeur<TMethodesObject>::Assigner(source);
  if (source && source != this) FPossedeValeur = false;
}

void TParametreObject::DeserialiserContenu(IFormatter* formateur, TClasseFormatSerialisation format) {
  TParametreValeur<TMethodesObject>::DeserialiserContenu(formateur, format);
  FPossedeValeur = FValeur != nullptr;
}

}  // namespace ql
