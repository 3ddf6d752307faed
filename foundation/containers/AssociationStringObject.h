// Sorted map from strings (ordinal, case-sensitive order) to objects, which it may own.
#pragma once

#include "foundation/containers/TemplateAssociation.h"

namespace ql {

extern template class TemplateAssociation::TAssociation_BASE<String, TObject*>;

class TAssociationStringObject_BASE
    : public TemplateAssociation::TAssociation_BASE<String, TObject*> {
  QL_CLASS(TAssociationStringObject_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;
  // Frees the owned objects even when destroyed other than through Free.
  ~TAssociationStringObject_BASE() override { Vider(); }

 protected:
  void LibererValeur(TObject*& valeur) override;
};

// One value per key, no reverse look-up.
class TAssociationStringObject : public TAssociationStringObject_BASE {
  QL_CLASS(TAssociationStringObject, TAssociationStringObject_BASE)

 public:
  TAssociationStringObject(TObject* valeurNulle, bool libererValeurs)
      : TAssociationStringObject_BASE(valeurNulle, true, libererValeurs, false) {}
};

}  // namespace ql
