// The serialisation context of a base: the orders of a journal find their data unit by name among
// the base's units first, then among the objects registered here ("NetBase", "BaseXi").
#pragma once

#include "engine/journal/ContexteSerialisation.h"

namespace ql {

class TNetBase;

class TContexteSerialisationNetBase : public TContexteSerialisation {
  QL_CLASS(TContexteSerialisationNetBase, TContexteSerialisation)

 public:
  // Frees itself on its last release; the base is not owned and must outlive it.
  explicit TContexteSerialisationNetBase(TNetBase* base);

  // A data unit of the base by that name, else the inherited look-up; "BaseXi" answers the
  // base's current tables when none was registered.
  TObject* GetObjet(const String& cle) override;

  TNetBase* GetNetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;
};

namespace ContexteSerialisationNetBase {
// Start-up: a published base hands this context to the registry of peers.
void Initialiser();
void Finaliser();
}  // namespace ContexteSerialisationNetBase

}  // namespace ql
