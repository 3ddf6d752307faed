#include "foundation/containers/ArrayOfInteger.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreInteger.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesInteger, TParametreInteger>;
}  // namespace ql
