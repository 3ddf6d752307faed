// Sorted map held by value from strings (ordinal, case-sensitive order) to objects, which it
// does not own.
#pragma once

#include "foundation/containers/TemplateMapping.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<String, TObject*>;

namespace MappingStringObject {
using _TEMPLATE_MAPPING = TemplateMapping::_TEMPLATE_MAPPING<String, TObject*>;
using TIterateurMapping = TemplateMapping::TIterateurMapping<String, TObject*>;
using TIterateurMappingClef = TemplateMapping::TIterateurMappingClef<String, TObject*>;
using TITerateurMappingValeur = TemplateMapping::TITerateurMappingValeur<String, TObject*>;
}  // namespace MappingStringObject

}  // namespace ql
