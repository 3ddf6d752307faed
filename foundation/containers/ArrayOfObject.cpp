#include "foundation/containers/ArrayOfObject.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreObject.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesObject, TParametreObject>;
}  // namespace ql
