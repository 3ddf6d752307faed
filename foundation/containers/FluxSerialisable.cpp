#include "foundation/containers/FluxSerialisable.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/ConversionInterface.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {
IPtr<IBinaryFormatter> FormateurBinaire(IFormatter* AFormateur) {
  IPtr<IBinaryFormatter> binaire;
  if (!Supports<IBinaryFormatter>(AFormateur, binaire))
    throw EIntfCastError(SInterfaceNonSupportee);
  return binaire;
}
}  // namespace

HRESULT TFluxSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  void* p = detail::ConvertirInterface(static_cast<IInterface*>(static_cast<IFSComplet*>(this)), iid);
  if (!p) return E_NOINTERFACE;
  *obj = p;
  return S_OK;
}

void TFluxSerialisable::Serialiser(IFormatter* AFormateur, TClasseFormatSerialisation AFormat) {
  const IPtr<IBinaryFormatter> binaire = FormateurBinaire(AFormateur);
  const Int64 position = GetPosition();
  try {
    binaire->EcrireFlux(this);
  } catch (...) {
    SetPosition(position);
    throw;
  }
  SetPosition(position);
  AFormateur->EcrireInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormateur, TClasseFormatSerialisation AFormat) {
  const IPtr<IBinaryFormatter> binaire = FormateurBinaire(AFormateur);
  // The form holds the whole content: what the stream held before must not survive past it.
  Clear();
  if (binaire->LireFlux(this) < 0) return;
  Int64 position = 0;
  if (AFormateur->LireInt64(position) < 0) {
    SetPosition(0);
    return;
  }
  if (position < 0 || position > GetSize()) {
    SetPosition(0);
    if (AFormateur->GetLeverErreurs()) throw EReadError(SErreurLectureFlux);
    return;
  }
  SetPosition(position);
}

void TFluxSerialisable::DeclarerInstanciateur(IMetaInfoClasse* AMetaInfo) {
  if (!AMetaInfo) return;
  const IPtr<IAvecConteneur> instanciateur(
      Construire<TInstanciateurFluxSerialisable>(TFluxSerialisable::ClassInfo()));
  AMetaInfo->Etendre(IInstanciateur::IID, instanciateur.get());
}

void TFluxSerialisable::DeclarerMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) {
  TVerrouMetaInfo verrou;
  AMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(TFluxSerialisable::ClassInfo());
  if (AMetaInfo && !Supports<IInstanciateur>(AMetaInfo.get())) DeclarerInstanciateur(AMetaInfo.get());
}

IPtr<IMetaInfoClasse> TFluxSerialisable::GetMetaInfoClasse() {
  IPtr<IMetaInfoClasse> meta;
  DeclarerMetaInfoClasse(meta);
  return meta;
}

TObject* TInstanciateurFluxSerialisable::Instancier() { return Construire<TFluxSerialisable>(); }

namespace FluxSerialisable {
void Initialiser() {
  IPtr<IMetaInfoClasse> meta;
  TFluxSerialisable::DeclarerMetaInfoClasse(meta);
}
}  // namespace FluxSerialisable

}  // namespace ql
