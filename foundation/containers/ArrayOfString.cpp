#include "foundation/containers/ArrayOfString.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreString.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesString, TParametreString>;
}  // namespace ql
