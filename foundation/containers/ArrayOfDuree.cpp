#include "foundation/containers/ArrayOfDuree.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreDuree.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesDuree, TParametreDuree>;
}  // namespace ql
