#include "foundation/containers/MappingStringCardinal.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {
template class TemplateMapping::_TEMPLATE_MAPPING<String, Cardinal>;
}  // namespace ql
