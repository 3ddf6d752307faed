// Mutual references between interfaces: a set of links, one per GUID, each designating one
// interface without counting it, so that two objects can designate each other without keeping
// each other alive. Whoever needs a designation holds its link; the set lives as long as its
// links.
#pragma once

#include <map>

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct ILienInterfaces : virtual IInterface {
  QL_INTERFACE(ILienInterfaces, "{92674D7F-FF3E-4445-B555-835CA6222F26}")
  // The designated interface; nil when none.
  virtual IPtr<IInterface> GetInterface() = 0;
  virtual void SetInterface(IInterface* valeur) = 0;
  // The interface designated by the link of another GUID of the same set. A GUID without link
  // gets an empty one for the time of the call: the answer is nil.
  virtual IPtr<IInterface> GetInterfaceLiee(const TGUID& guid) = 0;
  virtual void SetInterfaceLiee(const TGUID& guid, IInterface* valeur) = 0;
};

class TReferencementMutuelDInterfaces : public TObject {
  QL_CLASS(TReferencementMutuelDInterfaces, TObject)

 public:
  // Freed by its last link; the creator frees it only while it has no link.
  TReferencementMutuelDInterfaces() = default;
  // The links still alive forget the set.
  ~TReferencementMutuelDInterfaces() override;

  // The link of that GUID, created on first request.
  IPtr<ILienInterfaces> Lien(const TGUID& guid);
  // Nil removes the entry. Links register and unregister themselves.
  void EnregistrerLien(const TGUID& guid, ILienInterfaces* lien);
  Integer GetNombreLiens() const { return static_cast<Integer>(FLiens.size()); }

 private:
  friend class TLienInterfaces;
  // Called by a link that goes: the set frees itself with its last link.
  void RetirerLien(const TGUID& guid, ILienInterfaces* lien);

  std::map<TGUID, ILienInterfaces*> FLiens;  // not counted
  bool FEnDestruction = false;
};

// Frees itself on its last release.
class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
  QL_CLASS(TLienInterfaces, TObjetInterfacable)

 public:
  // Registers itself in the set under the GUID.
  TLienInterfaces(TReferencementMutuelDInterfaces* referencement, const TGUID& guid);
  // Unregisters itself.
  ~TLienInterfaces() override;

  IPtr<IInterface> GetInterface() override { return IPtr<IInterface>(FInterface); }
  void SetInterface(IInterface* valeur) override { FInterface = valeur; }
  IPtr<IInterface> GetInterfaceLiee(const TGUID& guid) override;
  void SetInterfaceLiee(const TGUID& guid, IInterface* valeur) override;

  const TGUID& GetGuid() const { return FGuid; }

 private:
  friend class TReferencementMutuelDInterfaces;

  TReferencementMutuelDInterfaces* FReferencement;  // nil once the set is gone
  TGUID FGuid;
  IInterface* FInterface = nullptr;  // not counted
};

}  // namespace ql
