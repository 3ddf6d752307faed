// Sorted map held by value from integers to sorted sets of integers.
#pragma once

#include "foundation/containers/TemplateMapping.h"
#include "foundation/containers/EnsembleInteger.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<Integer, TypeEnsembleInteger>;

namespace MappingIntegerEnsembleInteger {

// Sets have no order: the mapping never keeps a value index.
struct _TEMPLATE_MAPPING : TemplateMapping::_TEMPLATE_MAPPING<Integer, TypeEnsembleInteger> {
  // Adds n to the key's set, creating the set when the key is absent.
  void AjouterAEnsemble(Integer cle, Integer n);
};

using TIterateurMapping = TemplateMapping::TIterateurMapping<Integer, TypeEnsembleInteger>;
using TIterateurMappingClef =
    TemplateMapping::TIterateurMappingClef<Integer, TypeEnsembleInteger>;
using TITerateurMappingValeur =
    TemplateMapping::TITerateurMappingValeur<Integer, TypeEnsembleInteger>;

}  // namespace MappingIntegerEnsembleInteger

}  // namespace ql
