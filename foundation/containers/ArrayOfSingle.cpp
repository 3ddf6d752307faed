#include "foundation/containers/ArrayOfSingle.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreSingle.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesSingle, TParametreSingle>;
}  // namespace ql
