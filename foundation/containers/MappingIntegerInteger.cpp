#include "foundation/containers/MappingIntegerInteger.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {
template class TemplateMapping::_TEMPLATE_MAPPING<Integer, Integer>;
}  // namespace ql
