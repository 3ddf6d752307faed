#include "foundation/containers/ArrayOfCardinal.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreCardinal.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesCardinal, TParametreCardinal>;

TCardinalDynArray TArrayOfCardinal::EnTableau() const {
  return TCardinalDynArray(TOpenArray<Cardinal>(FTableau.data(), std::size_t(FNombreElements)));
}

void TArrayOfCardinal::AssignerValeurs(TOpenArray<Cardinal> valeurs) {
  Vider();
  FTableau = TCardinalDynArray(valeurs);
  FNombreElements = Integer(valeurs.size());
  FTrie = false;
  // Kept as given, an always-sorted array would answer its searches wrongly.
  if (FToujoursTrie) Retrier();
}

void TArrayOfCardinal::AjouterValeurs(TOpenArray<Cardinal> valeurs) {
  for (Cardinal v : valeurs) Ajouter(v);
}
}  // namespace ql
