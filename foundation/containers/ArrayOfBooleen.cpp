#include "foundation/containers/ArrayOfBooleen.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreBooleen.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesBooleen, TParametreBooleen>;
}  // namespace ql
