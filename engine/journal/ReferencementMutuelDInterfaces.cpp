#include "engine/journal/ReferencementMutuelDInterfaces.h"

namespace ql {

TReferencementMutuelDInterfaces::~TReferencementMutuelDInterfaces() {
  FEnDestruction = true;
  for (auto& [guid, lien] : FLiens)
    if (auto* l = dynamic_cast<TLienInterfaces*>(lien)) l->FReferencement = nullptr;
  FLiens.clear();
}

IPtr<ILienInterfaces> TReferencementMutuelDInterfaces::Lien(const TGUID& guid) {
  const auto it = FLiens.find(guid);
  if (it != FLiens.end()) return IPtr<ILienInterfaces>(it->second);
  return IPtr<ILienInterfaces>(Construire<TLienInterfaces>(this, guid));
}

void TReferencementMutuelDInterfaces::EnregistrerLien(const TGUID& guid, ILienInterfaces* lien) {
  if (lien)
    FLiens[guid] = lien;
  else
    FLiens.erase(guid);
}

void TReferencementMutuelDInterfaces::RetirerLien(const TGUID& guid, ILienInterfaces* lien) {
  if (FEnDestruction) return;
  // Only the registered link unregisters: a replaced one leaves its successor in place.
  const auto it = FLiens.find(guid);
  if (it != FLiens.end() && it->second == lien) FLiens.erase(it);
  if (FLiens.empty()) TObject::Free(this);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* referencement, const TGUID& guid)
    : TObjetInterfacable(true), FReferencement(referencement), FGuid(guid) {
  if (FReferencement) FReferencement->EnregistrerLien(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
  if (FReferencement) FReferencement->RetirerLien(FGuid, this);
}

IPtr<IInterface> TLienInterfaces::GetInterfaceLiee(const TGUID& guid) {
  if (!FReferencement) return nullptr;
  return FReferencement->Lien(guid)->GetInterface();
}

void TLienInterfaces::SetInterfaceLiee(const TGUID& guid, IInterface* valeur) {
  if (FReferencement) FReferencement->Lien(guid)->SetInterface(valeur);
}

}  // namespace ql
