#include "foundation/containers/MappingCardinalInteger.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {
template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, Integer>;
}  // namespace ql
