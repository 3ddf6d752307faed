#include "foundation/containers/MappingCardinalEnsembleCardinal.h"

#include "foundation/containers/TemplateMappingImpl.h"

namespace ql {

template class TemplateMapping::_TEMPLATE_MAPPING<Cardinal, TypeEnsembleCardinal>;

namespace MappingCardinalEnsembleCardinal {
void _TEMPLATE_MAPPING::AjouterAEnsemble(Cardinal cle, Cardinal n) {
  ValeurModifiable(cle).Ajouter(n);
}
}  // namespace MappingCardinalEnsembleCardinal

}  // namespace ql
