#include "foundation/containers/AssociationCardinalCardinal.h"

#include "foundation/containers/TemplateAssociationImpl.h"

namespace ql {
template class TemplateAssociation::TAssociation_BASE<Cardinal, Cardinal>;
}  // namespace ql
