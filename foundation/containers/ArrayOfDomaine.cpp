#include "foundation/containers/ArrayOfDomaine.h"

#include "foundation/containers/TemplateArrayImpl.h"
#include "foundation/values/ParametreDomaine.h"

namespace ql {
template class TemplateArray::_ARRAY_Classe<TMethodesValeurDomaine, TParametreDomaine>;
}  // namespace ql
