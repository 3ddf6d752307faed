#include "foundation/core/Instanciateur.h"

namespace ql {

TCustomInstanciateur::TCustomInstanciateur(TClass classe)
    : TObjetInterfacable(true), FClasse(classe) {}

IPtr<IInterface> TCustomInstanciateur::InstancierInterface() {
  TObject* objet = Instancier();
  if (!objet) return nullptr;
  IInterface* interface = dynamic_cast<IInterface*>(objet);
  if (!interface) {
    TObject::Free(objet);
    return nullptr;
  }
  return IPtr<IInterface>(interface);
}

}  // namespace ql
