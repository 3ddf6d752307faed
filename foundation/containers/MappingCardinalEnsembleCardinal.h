// Sorted map held by value from cardinals to sorted sets of cardinals.
#pragma once

#include "foundation/containers/TemplateMapping.h"
#include "foundation/core/EnsembleCardinal.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, TypeEnsembleCardinal>;

namespace MappingCardinalEnsembleCardinal {

// Sets have no order: the mapping never keeps a value index.
struct _TEMPLATE_MAPPING : TemplateMapping::_TEMPLATE_MAPPING<Cardinal, TypeEnsembleCardinal> {
  // Adds n to the key's set, creating the set when the key is absent.
  void AjouterAEnsemble(Cardinal cle, Cardinal n);
};

using TIterateurMapping = TemplateMapping::TIterateurMapping<Cardinal, TypeEnsembleCardinal>;
using TIterateurMappingClef =
    TemplateMapping::TIterateurMappingClef<Cardinal, TypeEnsembleCardinal>;
using TITerateurMappingValeur =
    TemplateMapping::TITerateurMappingValeur<Cardinal, TypeEnsembleCardinal>;

}  // namespace MappingCardinalEnsembleCardinal

}  // namespace ql
