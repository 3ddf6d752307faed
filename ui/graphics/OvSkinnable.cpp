#include "ui/graphics/OvSkinnable.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/vcl/Controles.h"

namespace ql {

IPtr<IGestionSkin> GetGestionSkin() { return TSingletonDictionnaireExtensions::Extension<IGestionSkin>(); }
IPtr<IModeCommit> GetModeCommit() { return TSingletonDictionnaireExtensions::Extension<IModeCommit>(); }

void TOvLienSkin::SetOvSkinData(TOvbsSkinData* ASkinData) {
  if (!Ecrire(ASkinData)) return;
  TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

bool TOvLienSkin::Init() {
  TOvbsSkinData* donnees = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParent(FControl, donnees)) return false;
  SetOvSkinData(donnees);
  return true;
}

void TOvLienSkin::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetOvSkinData(nullptr);
  else
    Ecrire(nullptr);
}

bool TOvCustomSkinnable::Ecrire(TOvbsSkinData* ASkinData) {
  if (ASkinData == FOvSkinData) return false;
  FOvSkinData = ASkinData;
  return true;
}

IControleSkinPack* TOvBSCustomSkinnable::Pack() const { return dynamic_cast<IControleSkinPack*>(FControl); }

TOvbsSkinData* TOvBSCustomSkinnable::Lire() const {
  IControleSkinPack* p = Pack();
  return p ? p->GetSkinDataPack() : nullptr;
}

bool TOvBSCustomSkinnable::Ecrire(TOvbsSkinData* ASkinData) {
  IControleSkinPack* p = Pack();
  if (!p || p->GetSkinDataPack() == ASkinData) return false;
  p->SetSkinDataPack(ASkinData);
  if (!ASkinData && p->AvecNumeroElement()) p->SetNumeroElementSkin(-1);
  return true;
}

bool TOutilSkinnable::ChercherSkinData(TControle* AControl, TOvbsSkinData*& AObjetSkinData) {
  if (!AControl) return false;
  if (auto* s = dynamic_cast<ISkinnable*>(AControl); s && s->IsInitialized()) {
    AObjetSkinData = s->GetOvSkinData();
    return true;
  }
  return ChercherSkinDataParent(AControl, AObjetSkinData);
}

bool TOutilSkinnable::ChercherSkinDataParent(TControle* AControl, TOvbsSkinData*& AObjetSkinData) {
  // A walk up the parents: it ends at the top.
  for (TControle* p = AControl ? AControl->Parent() : nullptr; p; p = p->Parent())
    if (auto* s = dynamic_cast<ISkinnable*>(p); s && s->IsInitialized()) {
      AObjetSkinData = s->GetOvSkinData();
      return true;
    }
  return false;
}

void TOutilSkinnable::PropagerSkinData(TControle* AControl, TOvbsSkinData* ASkinData) {
  if (!AControl || !AControl->EstControleFenetre()) return;
  for (TControle* enfant : AControl->Controls()) {
    auto* s = dynamic_cast<ISkinnable*>(enfant);
    if (!s || enfant->EnDestruction()) {
      PropagerSkinData(enfant, ASkinData);
      continue;
    }
    // An initialised child keeps its data (its own setter hands it down), unless it is cleared.
    if (!s->IsInitialized() || !ASkinData) s->SetOvSkinData(ASkinData);
  }
}

}  // namespace ql
