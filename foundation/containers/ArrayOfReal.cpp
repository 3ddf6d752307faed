#include "foundation/containers/ArrayOfReal.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreReal.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesReal, TParametreReal>;
}  // namespace ql
