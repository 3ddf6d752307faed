#include "foundation/containers/ArrayOfDomaine.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/core/ParametreDomaine.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesValeurDomaine, TParametreDomaine>;
}  // namespace ql
