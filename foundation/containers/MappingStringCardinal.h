// Sorted map held by value from strings (ordinal, case-sensitive order) to cardinals.
#pragma once

#include "foundation/containers/TemplateMapping.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<String, Cardinal>;

namespace MappingStringCardinal {
using _TEMPLATE_MAPPING = TemplateMapping::_TEMPLATE_MAPPING<String, Cardinal>;
using TIterateurMapping = TemplateMapping::TIterateurMapping<String, Cardinal>;
using TIterateurMappingClef = TemplateMapping::TIterateurMappingClef<String, Cardinal>;
using TITerateurMappingValeur = TemplateMapping::TITerateurMappingValeur<String, Cardinal>;
}  // namespace MappingStringCardinal

}  // namespace ql
