#include "foundation/containers/ArrayOfInterface.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreInterface.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesInterface, TParametreInterface>;
}  // namespace ql
