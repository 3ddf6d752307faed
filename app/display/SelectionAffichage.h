// Selections that screens share through the display engine: one object per selection class.
// A persistent selection survives the closing of the displays, with its property tree.
#pragma once

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"

namespace ql {

class TProprietes;

struct ISelectionAffichagePersistant : virtual IInterface {
  QL_INTERFACE(ISelectionAffichagePersistant, "{0BD3DC42-B9E3-46ED-9154-2E31E4731BE5}")
  virtual TProprietes* GetPropriete() = 0;
  virtual void SetPropriete(const TProprietes* AValeur) = 0;
};

class TSelectionAffichage : public TObjetInterfacable {
  QL_CLASS(TSelectionAffichage, TObjetInterfacable)

 public:
  TSelectionAffichage() : TObjetInterfacable(false) {}
  // A new selection of that class (its default constructor); EAbstractError for the two base
  // classes and for classes that cannot be made.
  static TSelectionAffichage* Instancier(TClass AClasse);
};

class TSelectionAffichagePersistant : public TSelectionAffichage,
                                      public virtual ISelectionAffichagePersistant {
  QL_CLASS(TSelectionAffichagePersistant, TSelectionAffichage)

 public:
  TSelectionAffichagePersistant();
  ~TSelectionAffichagePersistant() override;
  TProprietes* GetPropriete() override { return FPropriete; }
  // Keeps a deep copy of the tree (an empty one for nil).
  void SetPropriete(const TProprietes* AValeur) override;

 private:
  TProprietes* FPropriete;
};

}  // namespace ql
