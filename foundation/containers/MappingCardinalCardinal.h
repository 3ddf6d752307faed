// Sorted map held by value from cardinals to cardinals, with an optional look-up by value.
#pragma once

#include "foundation/containers/TemplateMapping.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, Cardinal>;

namespace MappingCardinalCardinal {
using _TEMPLATE_MAPPING = TemplateMapping::_TEMPLATE_MAPPING<Cardinal, Cardinal>;
using TIterateurMapping = TemplateMapping::TIterateurMapping<Cardinal, Cardinal>;
using TIterateurMappingClef = TemplateMapping::TIterateurMappingClef<Cardinal, Cardinal>;
using TITerateurMappingValeur = TemplateMapping::TITerateurMappingValeur<Cardinal, Cardinal>;
}  // namespace MappingCardinalCardinal

}  // namespace ql
