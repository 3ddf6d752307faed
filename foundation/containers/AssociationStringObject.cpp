#include "foundation/containers/AssociationStringObject.h"

#include "foundation/containers/TemplateAssociationImpl.h"

namespace ql {

template class TemplateAssociation::TAssociation_BASE<String, TObject*>;

void TAssociationStringObject_BASE::LibererValeur(TObject*& valeur) {
  TObject::Free(valeur);
  valeur = nullptr;
}

}  // namespace ql
