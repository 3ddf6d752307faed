#include "foundation/containers/MappingStringListeCardinal.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {
template class TemplateMapping::_TEMPLATE_MAPPING<String, TypeListeCardinal>;
}  // namespace ql
