#include "foundation/core/ObjetInterfacableExtensible.h"

namespace ql {

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  if (FExtensions) {
    IInterface*& enDestruction = ObjetInterfacable::ConteneurEnDestruction();
    IInterface* const precedent = enDestruction;
    enDestruction = static_cast<IInterface*>(this);
    for (auto& [iid, extension] : *FExtensions) {
      // The extension's release is forwarded here; taking a reference first keeps the count
      // balanced and lets a self-freeing extension be destroyed by it.
      _AddRef();
      extension.Objet->_Release();
    }
    enDestruction = precedent;
    FExtensions.reset();
  }
}

bool TObjetInterfacableExtensible::ChercherInterface(const TGUID& iid, void** obj) {
  if (TObjetInterfacable::ChercherInterface(iid, obj)) return true;
  if (!FExtensions) return false;
  const auto it = FExtensions->find(iid);
  if (it == FExtensions->end()) return false;
  *obj = it->second.Interface;
  it->second.Objet->_AddRef();
  return true;
}

bool TObjetInterfacableExtensible::Etendre(const TGUID& iid, IAvecConteneur* extension) {
  if (!FExtensions) FExtensions = std::make_unique<std::map<TGUID, Extension>>();
  if (!extension) return false;
  void* p = nullptr;
  if (extension->QueryInterface(iid, &p) != S_OK || !p) return false;
  // p holds one reference on the extension; its identity is the same object's IInterface.
  IInterface* objet = static_cast<IInterface*>(extension);
  if (FExtensions->count(iid) || !extension->AffecterConteneur(static_cast<IInterface*>(this))) {
    objet->_Release();
    return false;
  }
  FExtensions->emplace(iid, Extension{p, objet});
  if (auto* o = dynamic_cast<TObjetInterfacable*>(extension)) o->FEstExtension = true;
  // The stored pointer is not counted: otherwise the object would hold itself alive through
  // its own extensions. The reference taken by the query now counts on this object.
  objet->_Release();
  return true;
}

}  // namespace ql
