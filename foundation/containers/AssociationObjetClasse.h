// Sorted map from an object to a class, keys and values compared by address.
#pragma once

#include "foundation/containers/TemplateAssociation.h"

namespace ql {

extern template class TemplateAssociation::TAssociation_BASE<TObject*, TClass>;

class TAssociationObjetClasse_BASE
    : public TemplateAssociation::TAssociation_BASE<TObject*, TClass> {
  QL_CLASS(TAssociationObjetClasse_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;
};

// One class per object; the objects are not owned. The root class stands for no value: an
// absent key answers TObject, and associating TObject removes the key.
class TAssociationObjetClasse : public TAssociationObjetClasse_BASE {
  QL_CLASS(TAssociationObjetClasse, TAssociationObjetClasse_BASE)

 public:
  TAssociationObjetClasse()
      : TAssociationObjetClasse_BASE(TObject::ClassInfo(), true, false, false) {}
};

}  // namespace ql
