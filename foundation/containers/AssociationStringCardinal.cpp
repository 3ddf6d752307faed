#include "foundation/containers/AssociationStringCardinal.h"

#include "foundation/containers/TemplateAssociationImpl.h"

namespace ql {
template class TemplateAssociation::TAssociation_BASE<String, Cardinal>;
}  // namespace ql
