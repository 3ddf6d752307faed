// An interfaced object that other objects can extend at run time with further interfaces.
#pragma once

#include <map>
#include <memory>

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct IInterfaceExtensible : virtual IInterface {
  QL_INTERFACE(IInterfaceExtensible, "{E9500582-8844-43F5-AF12-3923B0E5892D}")
  // Registers `extension` as the implementation of `iid` on this object.
  virtual bool Etendre(const TGUID& iid, IAvecConteneur* extension) = 0;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public IInterfaceExtensible {
  QL_CLASS(TObjetInterfacableExtensible, TObjetInterfacable)

 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TObjetInterfacableExtensible() override;

  // The object's own interfaces first, then its extensions.
  bool ChercherInterface(const TGUID& iid, void** obj) override;
  // Succeeds when the extension answers for iid, iid is not yet registered, and the extension
  // accepts this object as its container.
  bool Etendre(const TGUID& iid, IAvecConteneur* extension) override;

 private:
  struct Extension {
    void* Interface;      // the interface answered for the GUID
    IInterface* Objet;    // the extension's identity, through which its reference is released
  };
  // Entries hold no reference: an aggregated extension lives as long as this object's count.
  std::unique_ptr<std::map<TGUID, Extension>> FExtensions;
};

}  // namespace ql
