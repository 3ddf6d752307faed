#include "foundation/values/ExceptionSerialisable.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Assert.h"
#include "platform/rtl/ConversionInterface.h"

namespace ql {

// ---- TInfoClasseExceptionSerialisable ----

void TInfoClasseExceptionSerialisable::DeclarerMetaInfoClasse() const { GetMetaInfoClasse(); }

IPtr<IMetaInfoClasse> TInfoClasseExceptionSerialisable::GetMetaInfoClasse() const {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(Classe);
  if (meta && !Supports<IInstanciateur>(meta.get())) DeclarerInstanciateur(meta.get());
  return meta;
}

// ---- EExceptionSerialisable ----

TClasseExceptionSerialisable EExceptionSerialisable::ClasseSerialisable() {
  static const TInfoClasseExceptionSerialisable info{
      ClassInfo(), detail::CreateurException<EExceptionSerialisable>(),
      &EExceptionSerialisable::DeclarerInstanciateur};
  return &info;
}

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  void* p = detail::ConvertirInterface(static_cast<IInterface*>(this), iid);
  if (!p) return E_NOINTERFACE;
  *obj = p;
  return S_OK;
}

void EExceptionSerialisable::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  formateur->EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* formateur,
                                          TClasseFormatSerialisation format) {
  String message;
  if (formateur->LireString(message) >= 0) SetMessage(std::move(message));
}

void EExceptionSerialisable::DeclarerInstanciateur(TClasseExceptionSerialisable classe,
                                                   IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  const IPtr<IAvecConteneur> instanciateur(Construire<TInstanciateurExceptionSerialisable>(classe));
  metaInfo->Etendre(IInstanciateur::IID, instanciateur.get());
}

IPtr<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  // A class declared with QL_EXCEPTION instead of QL_EXCEPTION_SERIALISABLE would be read back
  // as its parent.
  QL_ASSERT(GetClasseSerialisable()->Classe == ClassType());
  return GetClasseSerialisable()->GetMetaInfoClasse();
}

// ---- TInstanciateurExceptionSerialisable ----

TInstanciateurExceptionSerialisable::TInstanciateurExceptionSerialisable(
    TClasseExceptionSerialisable classe)
    : TCustomInstanciateur(classe ? classe->Classe : nullptr), FClasseException(classe) {}

TObject* TInstanciateurExceptionSerialisable::Instancier() {
  return FClasseException ? FClasseException->Creer() : nullptr;
}

namespace ExceptionSerialisable {
void Initialiser() { EExceptionSerialisable::ClasseSerialisable()->DeclarerMetaInfoClasse(); }
}  // namespace ExceptionSerialisable

}  // namespace ql
