#include "foundation/core/ObjetInterfacable.h"

#include "platform/rtl/ConversionInterface.h"

namespace ql {

namespace ObjetInterfacable {
IInterface*& ConteneurEnDestruction() {
  thread_local IInterface* conteneur = nullptr;
  return conteneur;
}
}  // namespace ObjetInterfacable

TObjetInterfacable::TObjetInterfacable(bool liberationAutomatique)
    : FLiberationAutomatique(liberationAutomatique) {}

TObjetInterfacable::TObjetInterfacable(IInterface* conteneur, bool liberationAutomatique)
    : FConteneur(conteneur), FLiberationAutomatique(liberationAutomatique) {}

TObjetInterfacable::~TObjetInterfacable() { FConteneur = nullptr; }

HRESULT TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj) {
  if (FConteneur) return FConteneur->QueryInterface(iid, obj);
  return ChercherInterface(iid, obj) ? S_OK : E_NOINTERFACE;
}

bool TObjetInterfacable::ChercherInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  void* p = detail::ConvertirInterface(static_cast<IInterface*>(this), iid);
  if (!p) return false;
  *obj = p;
  _AddRef();
  return true;
}

Integer TObjetInterfacable::_AddRef() {
  if (FConteneur) return FConteneur->_AddRef();
  return ++FCompteurReferences;
}

Integer TObjetInterfacable::_Release() {
  Integer resultat = -1;
  try {
    if (FConteneur) {
      ++FLiberationsEnCours;
      try {
        resultat = FConteneur->_Release();
      } catch (...) {
        --FLiberationsEnCours;
        throw;
      }
      --FLiberationsEnCours;
    } else {
      resultat = --FCompteurReferences;
    }
    bool detruire = resultat == 0 && FLiberationAutomatique && FConstruit;
    if (detruire && FEstExtension && FConteneur)
      detruire = FConteneur == ObjetInterfacable::ConteneurEnDestruction();
    detruire = detruire || FDestructionDifferee;
    if (detruire) {
      if (FLiberationsEnCours > 0) {
        // The container's release is still running further up the stack on this object.
        FDestructionDifferee = true;
      } else {
        TObject::Free(this);
      }
    }
  } catch (...) {
  }
  return resultat;
}

bool TObjetInterfacable::AffecterConteneur(IInterface* conteneur) {
  if (FConteneur) return false;
  FConteneur = conteneur;
  // Every holder of this object's interfaces now counts on the container.
  for (Integer i = 0; i < FCompteurReferences; ++i) conteneur->_AddRef();
  FCompteurReferences = 0;
  return true;
}

void TObjetInterfacable::LibererQuandInutilise() {
  if (FConstruit && !FConteneur && FCompteurReferences == 0)
    TObject::Free(this);
  else
    FLiberationAutomatique = true;
}

void TObjetInterfacable::AfterConstruction() {
  FConstruit = true;
  TObject::AfterConstruction();
}

void TObjetInterfacable::BeforeDestruction() {
  TObject::BeforeDestruction();
  FEnDestruction = true;
  FLiberationAutomatique = false;
}

}  // namespace ql
