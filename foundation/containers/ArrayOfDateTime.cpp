#include "foundation/containers/ArrayOfDateTime.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreDateTime.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesDateTime, TParametreDateTime>;
}  // namespace ql
