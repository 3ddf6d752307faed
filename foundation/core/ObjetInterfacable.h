// The reference-counted base of nearly every object.
//
// Whether an object frees itself on its last release is chosen per instance at construction;
// owned objects are freed by their owner whatever their count. An object can be aggregated into
// a container once: its counting and interface queries are then forwarded to the container.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"

namespace ql {

struct IAvecConteneur : virtual IInterface {
  QL_INTERFACE(IAvecConteneur, "{9F05F894-1D75-4419-9290-49726A62FAA8}")
  // Attaches the object to a controlling object; false when it already has one.
  virtual bool AffecterConteneur(IInterface* conteneur) = 0;
};

class TObjetInterfacable : public TObject, public virtual IInterface, public IAvecConteneur {
  QL_CLASS(TObjetInterfacable, TObject)

 public:
  explicit TObjetInterfacable(bool liberationAutomatique);
  // The container is not counted.
  TObjetInterfacable(IInterface* conteneur, bool liberationAutomatique);
  ~TObjetInterfacable() override;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override;
  // Never lets an exception escape; -1 when nothing could be computed.
  Integer _Release() override;
  bool AffecterConteneur(IInterface* conteneur) override;

  // The object's own interface look-up (its class's interfaces); adds one reference on success.
  virtual bool ChercherInterface(const TGUID& iid, void** obj);

  // The owner takes over the object's lifetime.
  void AnnulerLiberationAutomatique() { FLiberationAutomatique = false; }
  // Frees the object now when nothing references it, else lets the last release free it.
  void LibererQuandInutilise();

  Integer CompteurReferences() const { return FCompteurReferences; }
  IInterface* Conteneur() const { return FConteneur; }
  bool LiberationAutomatique() const { return FLiberationAutomatique; }
  bool Construit() const { return FConstruit; }
  bool EnDestruction() const { return FEnDestruction; }

  void AfterConstruction() override;
  void BeforeDestruction() override;
  // An object freed explicitly while references remain keeps its memory, so that stale
  // interface pointers still point at valid memory.
  bool PeutLibererMemoire() const override { return FCompteurReferences == 0; }

 protected:
  Integer FCompteurReferences = 0;
  IInterface* FConteneur = nullptr;
  bool FLiberationAutomatique = false;
  bool FConstruit = false;
  bool FEnDestruction = false;
  Integer FLiberationsEnCours = 0;

 private:
  // Set when the object had to be destroyed while a release forwarded to its container was
  // still running on the stack; the outermost release then destroys it.
  bool FDestructionDifferee = false;
  // Registered as an extension of an extensible object: it then dies with that object, not
  // when the object's count merely passes through 0 (an owned container outlives its count).
  bool FEstExtension = false;
  friend class TObjetInterfacableExtensible;
};

namespace ObjetInterfacable {
// The extensible object whose destructor is releasing its extensions on this thread, if any.
IInterface*& ConteneurEnDestruction();
}  // namespace ObjetInterfacable

// A release through a possibly nil reference: -1 for nil.
inline Integer ReleaseInterface(IInterface* i) { return i ? i->_Release() : -1; }

}  // namespace ql
