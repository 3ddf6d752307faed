#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace detail {
void ErreurEtendue() { throw ERangeError(SErreurVerificationEtendue); }
}  // namespace detail

namespace TypesUtiles {
TCardinalDynArray CreerTableauCardinal(TOpenArray<Cardinal> valeurs) {
  return TCardinalDynArray(valeurs);
}
TStringDynArray CreerTableauString(TOpenArray<String> valeurs) { return TStringDynArray(valeurs); }
}  // namespace TypesUtiles

}  // namespace ql
