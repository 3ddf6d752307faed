#include "foundation/containers/ArrayOfInt64.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreInt64.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesInt64, TParametreInt64>;
}  // namespace ql
