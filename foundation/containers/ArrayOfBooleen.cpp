#include "foundation/containers/ArrayOfBooleen.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/core/ParametreBooleen.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesBooleen, TParametreBooleen>;
}  // namespace ql
