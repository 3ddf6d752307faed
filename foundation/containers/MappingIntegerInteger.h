// Sorted map held by value from integers to integers (signed order).
#pragma once

#include "foundation/containers/TemplateMapping.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<Integer, Integer>;

namespace MappingIntegerInteger {
using _TEMPLATE_MAPPING = TemplateMapping::_TEMPLATE_MAPPING<Integer, Integer>;
using TIterateurMapping = TemplateMapping::TIterateurMapping<Integer, Integer>;
using TIterateurMappingClef = TemplateMapping::TIterateurMappingClef<Integer, Integer>;
using TITerateurMappingValeur = TemplateMapping::TITerateurMappingValeur<Integer, Integer>;
}  // namespace MappingIntegerInteger

}  // namespace ql
