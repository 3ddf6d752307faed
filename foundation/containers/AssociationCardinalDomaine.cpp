#include "foundation/containers/AssociationCardinalDomaine.h"

#include "foundation/containers/TemplateAssociationImpl.h"

namespace ql {

template class TemplateAssociation::TAssociation_BASE<
    Cardinal, TypeDomaine, OrdreNaturel<Cardinal>, AssociationCardinalDomaine::OrdreDomaine>;

namespace AssociationCardinalDomaine {
Integer OrdreDomaine::Comparer(const TypeDomaine& a, const TypeDomaine& b) {
  return TComparerDomaine::ComparerDomainesCompat(&a, &b);
}
}  // namespace AssociationCardinalDomaine

void TAssociationCardinalDomaine_BASE::AjouterDomaine(Cardinal cle, const TypeDomaine& domaine) {
  // The union keeps weeks 1 to 52 only.
  Associer(cle, GetValeur(cle) + domaine);
}

}  // namespace ql
