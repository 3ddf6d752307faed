// Sorted map from cardinals to week sets.
#pragma once

#include "foundation/containers/TemplateAssociation.h"
#include "foundation/values/Domaine.h"

namespace ql {

namespace AssociationCardinalDomaine {
// Of two week sets that differ, the one holding the lowest week where they differ comes first.
struct OrdreDomaine {
  static Integer Comparer(const TypeDomaine& a, const TypeDomaine& b);
};
}  // namespace AssociationCardinalDomaine

extern template class TemplateAssociation::TAssociation_BASE<
    Cardinal, TypeDomaine, OrdreNaturel<Cardinal>, AssociationCardinalDomaine::OrdreDomaine>;

class TAssociationCardinalDomaine_BASE
    : public TemplateAssociation::TAssociation_BASE<Cardinal, TypeDomaine, OrdreNaturel<Cardinal>,
                                                    AssociationCardinalDomaine::OrdreDomaine> {
  QL_CLASS(TAssociationCardinalDomaine_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;

  // The key's value becomes the union of its value (empty when absent) and the weeks given.
  void AjouterDomaine(Cardinal cle, const TypeDomaine& domaine);
};

// One value per key; the empty set stands for absence; no reverse look-up.
class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
  QL_CLASS(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)

 public:
  TAssociationCardinalDomaine()
      : TAssociationCardinalDomaine_BASE(TypeDomaine::Vide(), true, false, false) {}
};

}  // namespace ql
