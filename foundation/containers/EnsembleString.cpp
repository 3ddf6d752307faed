#include "foundation/containers/EnsembleString.h"

namespace ql {

template class detail::EnsembleTrie<String>;

Integer TypeEnsembleString::Fusionner(TOpenArray<String> valeurs) {
  TypeEnsembleString autre;
  autre.Assigner(valeurs);
  return FusionnerAvec(autre.FItems.data(), autre.FCount);
}

}  // namespace ql
