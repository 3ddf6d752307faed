#include "foundation/containers/MappingCardinalCardinal.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {
template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, Cardinal>;
}  // namespace ql
