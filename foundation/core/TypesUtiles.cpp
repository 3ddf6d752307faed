#include "foundation/core/TypesUtiles.h"

namespace ql {

namespace detail {
void ErreurEtendue() { throw ERangeError(u"Erreur de vérification d'étendue"); }
}  // namespace detail

namespace TypesUtiles {
TCardinalDynArray CreerTableauCardinal(TOpenArray<Cardinal> valeurs) {
  return TCardinalDynArray(valeurs);
}
TStringDynArray CreerTableauString(TOpenArray<String> valeurs) { return TStringDynArray(valeurs); }
}  // namespace TypesUtiles

}  // namespace ql
