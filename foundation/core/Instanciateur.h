// Instantiators: create an object of a known class from its metadata. One is attached to a
// class's metadata under the GUID of IInstanciateur, so that a reader that knows only a class
// name can create the object.
#pragma once

#include "foundation/core/MetaInfo.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  QL_CLASS(TCustomInstanciateur, TObjetInterfacable)

 public:
  // Frees itself on its last release.
  explicit TCustomInstanciateur(TClass classe);

  // Descendants call their class's constructor.
  TObject* Instancier() override = 0;
  // The new object's IInterface; nil when Instancier made nothing. An object without interfaces
  // could not be handed out: it is freed and nil answered.
  IPtr<IInterface> InstancierInterface() override;

  TClass GetClasse() const { return FClasse; }

 protected:
  TClass FClasse;
};

}  // namespace ql
