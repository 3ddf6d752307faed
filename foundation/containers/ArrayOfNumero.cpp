#include "foundation/containers/ArrayOfNumero.h"

namespace ql {

TArrayOfNumero::TArrayOfNumero(bool doublonsAutorises, bool toujoursTrie)
    : TArrayOfCardinal(0, 100) {
  SetDoublonsAutorises(doublonsAutorises);
  SetToujoursTrie(toujoursTrie);
}

namespace ArrayOfNumero {
void Initialiser() { TObjetSerialisable::GetMetaInfoClasse(TArrayOfNumero::ClasseSerialisable()); }
}  // namespace ArrayOfNumero

}  // namespace ql
