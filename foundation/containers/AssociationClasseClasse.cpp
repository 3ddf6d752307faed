#include "foundation/containers/AssociationClasseClasse.h"

#include "foundation/containers/TemplateAssociationImpl.h"

namespace ql {
template class TemplateAssociation::TAssociation_BASE<TClass, TClass>;
}  // namespace ql
