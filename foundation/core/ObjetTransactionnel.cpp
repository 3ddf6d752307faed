#include "foundation/core/ObjetTransactionnel.h"

#include "platform/rtl/ConversionInterface.h"
#include "platform/rtl/Exception.h"

namespace ql {

// ---- TObjetTransactionnel ----

TObjetTransactionnel::~TObjetTransactionnel() {
  while (EnTransaction()) Rollback();
}

HRESULT TObjetTransactionnel::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  void* p = detail::ConvertirInterface(static_cast<IInterface*>(this), iid);
  if (!p) return E_NOINTERFACE;
  *obj = p;
  return S_OK;
}

void TObjetTransactionnel::InitTransaction() { ++FNbDemandesTransactions; }

bool TObjetTransactionnel::SauvegarderAvantModification() {
  if (FNbDemandesTransactions <= 0) return false;
  TObject* cree = ClassType()->Fabrique ? ClassType()->Fabrique() : nullptr;
  auto* copie = dynamic_cast<TObjetTransactionnel*>(cree);
  if (!copie) {
    TObject::Free(cree);
    throw Exception(u"Copie transactionnelle impossible : " + ClassName());
  }
  copie->RestaurerDepuisCopie(*this);
  // The copy stands for the levels opened before this one.
  copie->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  copie->FBackup = FBackup;
  FBackup = copie;
  FNbDemandesTransactions = 0;
  return true;
}

Integer TObjetTransactionnel::NiveauTransaction() const {
  Integer niveau = 0;
  for (const TObjetTransactionnel* o = this; o; o = o->FBackup)
    niveau += o->FNbDemandesTransactions + (o->FBackup ? 1 : 0);
  return niveau;
}

TObjetTransactionnel* TObjetTransactionnel::DetacherCopie() {
  TObjetTransactionnel* copie = FBackup;
  FBackup = copie->FBackup;
  copie->FBackup = nullptr;
  copie->FNbDemandesTransactions = 0;
  return copie;
}

void TObjetTransactionnel::LibererObjetCopie(TObjetTransactionnel* copie) {
  copie->LibererCopie();
  TObject::Free(copie);
}

void TObjetTransactionnel::Commit() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
  } else if (FBackup) {
    if (FBackup->FNbDemandesTransactions > 0)
      --FBackup->FNbDemandesTransactions;
    else
      LibererObjetCopie(DetacherCopie());
  }
}

void TObjetTransactionnel::Rollback() {
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
  } else if (FBackup) {
    RestaurerDepuisCopie(*FBackup);
    FNbDemandesTransactions = FBackup->FNbDemandesTransactions;
    LibererObjetCopie(DetacherCopie());
  } else {
    AnnulerSansCopie();
  }
}

// ---- TCollectionSingletonsTransactionnels ----

TCollectionSingletonsTransactionnels::~TCollectionSingletonsTransactionnels() = default;

void TCollectionSingletonsTransactionnels::AddOrSetValue(TClass classe,
                                                         TObjetTransactionnel* singleton) {
  FSingletons[classe].reset(singleton);
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::TryGetValue(TClass classe) const {
  const auto it = FSingletons.find(classe);
  return it == FSingletons.end() ? nullptr : it->second.get();
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (auto& [classe, singleton] : FSingletons) singleton->Initialiser();
}
void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (auto& [classe, singleton] : FSingletons) singleton->InitTransaction();
}
void TCollectionSingletonsTransactionnels::Commit() {
  for (auto& [classe, singleton] : FSingletons) singleton->Commit();
}
void TCollectionSingletonsTransactionnels::Rollback() {
  for (auto& [classe, singleton] : FSingletons) singleton->Rollback();
}

}  // namespace ql
