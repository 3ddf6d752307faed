// Sorted set of signed integers held by value (copy on write).
#pragma once

#include "foundation/containers/TemplateEnsemble.h"

namespace ql {

extern template class detail::EnsembleTrie<Integer>;

class TypeEnsembleInteger : public detail::EnsembleTrie<Integer> {
 public:
  bool Retirer(Integer valeur) { return RetirerValeur(valeur); }
  // Removes and answers the item at the position (negative from the end).
  Integer Extraire(Integer position) { return ExtraireA(position); }
  // The union; answers the number of items added.
  Integer Fusionner(const TypeEnsembleInteger& autre);
};

}  // namespace ql
