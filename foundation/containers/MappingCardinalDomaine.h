// Sorted map held by value from cardinals to week sets. Week sets have no order: the mapping
// never keeps a value index.
#pragma once

#include "foundation/containers/TemplateMapping.h"
#include "foundation/values/Domaine.h"

namespace ql {

extern template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, TypeDomaine>;

namespace MappingCardinalDomaine {
using _TEMPLATE_MAPPING = TemplateMapping::_TEMPLATE_MAPPING<Cardinal, TypeDomaine>;
using TIterateurMapping = TemplateMapping::TIterateurMapping<Cardinal, TypeDomaine>;
using TIterateurMappingClef = TemplateMapping::TIterateurMappingClef<Cardinal, TypeDomaine>;
using TITerateurMappingValeur = TemplateMapping::TITerateurMappingValeur<Cardinal, TypeDomaine>;
}  // namespace MappingCardinalDomaine

}  // namespace ql
