// Sorted map from a class to a class, keys and values compared by address.
#pragma once

#include "foundation/containers/TemplateAssociation.h"

namespace ql {

extern template class TemplateAssociation::TAssociation_BASE<TClass, TClass>;

class TAssociationClasseClasse_BASE : public TemplateAssociation::TAssociation_BASE<TClass, TClass> {
  QL_CLASS(TAssociationClasseClasse_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;
};

// One class per key. The root class stands for no value: an absent key answers TObject, and
// associating TObject removes the key.
class TAssociationClasseClasse : public TAssociationClasseClasse_BASE {
  QL_CLASS(TAssociationClasseClasse, TAssociationClasseClasse_BASE)

 public:
  TAssociationClasseClasse()
      : TAssociationClasseClasse_BASE(TObject::ClassInfo(), true, false, false) {}
};

}  // namespace ql
