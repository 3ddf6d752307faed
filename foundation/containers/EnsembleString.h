// Sorted set of strings held by value (copy on write), in ordinal (code-unit, case-sensitive)
// order.
#pragma once

#include "foundation/containers/TemplateEnsemble.h"

namespace ql {

extern template class detail::EnsembleTrie<String>;

class TypeEnsembleString : public detail::EnsembleTrie<String> {
 public:
  // The union with the set of the array's strings; answers the number of strings added.
  Integer Fusionner(TOpenArray<String> valeurs);
};

}  // namespace ql
