// Sorted map held by value from cardinals to integers.
#pragma once

#include "foundation/containers/TemplateMapping.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, Integer>;

namespace MappingCardinalInteger {
using _TEMPLATE_MAPPING = TemplateMapping::_TEMPLATE_MAPPING<Cardinal, Integer>;
using TIterateurMapping = TemplateMapping::TIterateurMapping<Cardinal, Integer>;
using TIterateurMappingClef = TemplateMapping::TIterateurMappingClef<Cardinal, Integer>;
using TITerateurMappingValeur = TemplateMapping::TITerateurMappingValeur<Cardinal, Integer>;
}  // namespace MappingCardinalInteger

}  // namespace ql
