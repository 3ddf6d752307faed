#include "foundation/containers/AssociationObjetClasse.h"

#include "foundation/containers/TemplateAssociationImpl.h"

namespace ql {
template class TemplateAssociation::TAssociation_BASE<TObject*, TClass>;
}  // namespace ql
