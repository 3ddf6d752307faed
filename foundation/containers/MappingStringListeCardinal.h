// Sorted map held by value from strings (ordinal, case-sensitive order) to lists of cardinals.
#pragma once

#include "foundation/containers/TemplateMapping.h"
#include "foundation/core/ListeCardinal.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<String, TypeListeCardinal>;

namespace MappingStringListeCardinal {
using _TEMPLATE_MAPPING = TemplateMapping::_TEMPLATE_MAPPING<String, TypeListeCardinal>;
using TIterateurMapping = TemplateMapping::TIterateurMapping<String, TypeListeCardinal>;
using TIterateurMappingClef = TemplateMapping::TIterateurMappingClef<String, TypeListeCardinal>;
using TITerateurMappingValeur = TemplateMapping::TITerateurMappingValeur<String, TypeListeCardinal>;
}  // namespace MappingStringListeCardinal

}  // namespace ql
