#include "foundation/containers/MappingIntegerEnsembleInteger.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {

template class TemplateMapping::_TEMPLATE_MAPPING<Integer, TypeEnsembleInteger>;

namespace MappingIntegerEnsembleInteger {
void _TEMPLATE_MAPPING::AjouterAEnsemble(Integer cle, Integer n) {
  ValeurModifiable(cle).Ajouter(n);
}
}  // namespace MappingIntegerEnsembleInteger

}  // namespace ql
