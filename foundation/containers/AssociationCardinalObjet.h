// Sorted maps from cardinals to objects, with one or several values per key; the objects may
// be owned.
#pragma once

#include "foundation/containers/TemplateAssociation.h"

namespace ql {

extern template class TemplateAssociation::TAssociation_BASE<Cardinal, TObject*>;

class TAssociationCardinalObjet_BASE
    : public TemplateAssociation::TAssociation_BASE<Cardinal, TObject*> {
  QL_CLASS(TAssociationCardinalObjet_BASE, TObjetInterfacable)

 public:
  using TAssociation_BASE::TAssociation_BASE;
  // Frees the owned objects even when destroyed other than through Free.
  ~TAssociationCardinalObjet_BASE() override { Vider(); }

 protected:
  void LibererValeur(TObject*& valeur) override;
};

// One value per key; no value stands for absence.
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  QL_CLASS(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)

 public:
  TAssociationCardinalObjet(bool libererValeurs, bool avecLookupInverse)
      : TAssociationCardinalObjet_BASE(nullptr, true, libererValeurs, avecLookupInverse) {}
};

// Several values per key; no value stands for absence.
class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  QL_CLASS(TMultiAssociationCardinalObjet, TAssociationCardinalObjet_BASE)

 public:
  TMultiAssociationCardinalObjet(bool libererValeurs, bool avecLookupInverse)
      : TAssociationCardinalObjet_BASE(nullptr, false, libererValeurs, avecLookupInverse) {}
};

}  // namespace ql
