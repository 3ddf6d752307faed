// Sorted map from strings (ordinal, case-sensitive order) to cardinals.
#pragma once

#include "foundation/containers/TemplateAssociation.h"

namespace ql {

extern template class TemplateAssociation::TAssociation_BASE<String, Cardinal>;

class TAssociationStringCardinal_BASE
    : public TemplateAssociation::TAssociation_BASE<String, Cardinal> {
  QL_CLASS(TAssociationStringCardinal_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;
};

// One value per key; the values are not owned.
class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
  QL_CLASS(TAssociationStringCardinal, TAssociationStringCardinal_BASE)

 public:
  explicit TAssociationStringCardinal(Cardinal valeurNulle, bool avecLookupInverse = false)
      : TAssociationStringCardinal_BASE(valeurNulle, true, false, avecLookupInverse) {}
};

}  // namespace ql
