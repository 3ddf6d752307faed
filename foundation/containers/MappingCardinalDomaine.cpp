#include "foundation/containers/MappingCardinalDomaine.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {
template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, TypeDomaine>;
}  // namespace ql
