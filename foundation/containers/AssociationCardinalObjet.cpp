#include "foundation/containers/AssociationCardinalObjet.h"

#include "foundation/containers/TemplateAssociationImpl.h"

namespace ql {

template class TemplateAssociation::TAssociation_BASE<Cardinal, TObject*>;

void TAssociationCardinalObjet_BASE::LibererValeur(TObject*& valeur) {
  TObject::Free(valeur);
  valeur = nullptr;
}

}  // namespace ql
