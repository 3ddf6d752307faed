#include "foundation/containers/EnsembleInteger.h"

namespace ql {

template class detail::EnsembleTrie<Integer>;

Integer TypeEnsembleInteger::Fusionner(const TypeEnsembleInteger& autre) {
  // Kept alive by this reference when autre is this set.
  const TDynArray<Integer> items = autre.FItems;
  return FusionnerAvec(items.data(), autre.FCount);
}

}  // namespace ql
