// Sorted maps from cardinals to cardinals, with one or several values per key.
#pragma once

#include "foundation/containers/TemplateAssociation.h"

namespace ql {

extern template class TemplateAssociation::TAssociation_BASE<Cardinal, Cardinal>;

class TAssociationCardinalCardinal_BASE
    : public TemplateAssociation::TAssociation_BASE<Cardinal, Cardinal> {
  QL_CLASS(TAssociationCardinalCardinal_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;
};

// One value per key; the values are not owned.
class TAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
  QL_CLASS(TAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)

 public:
  explicit TAssociationCardinalCardinal(Cardinal valeurNulle, bool avecLookupInverse = false)
      : TAssociationCardinalCardinal_BASE(valeurNulle, true, false, avecLookupInverse) {}
};

// Several values per key; the values are not owned.
class TMultiAssociationCardinalCardinal : public TAssociationCardinalCardinal_BASE {
  QL_CLASS(TMultiAssociationCardinalCardinal, TAssociationCardinalCardinal_BASE)

 public:
  explicit TMultiAssociationCardinalCardinal(Cardinal valeurNulle, bool avecLookupInverse = false)
      : TAssociationCardinalCardinal_BASE(valeurNulle, false, false, avecLookupInverse) {}
};

}  // namespace ql
