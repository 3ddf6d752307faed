#include "foundation/containers/MappingStringObject.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {
template class TemplateMapping::_TEMPLATE_MAPPING<String, TObject*>;
}  // namespace ql
