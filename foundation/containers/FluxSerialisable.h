// A memory stream that travels through the serialisation framework: its whole content, then its
// position.
#pragma once

#include "foundation/core/Instanciateur.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Streams.h"

namespace ql {

// Not reference-counted: its counting does nothing, and its owner frees it. A reader that
// re-creates one by class name owns it.
class TFluxSerialisable : public TMemoryStream,
                          public virtual IFSComplet,
                          public virtual IAvecMetaInfoClasse {
  QL_CLASS(TFluxSerialisable, TMemoryStream)

 public:
  TFluxSerialisable() = default;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  // The bytes from the beginning (a 4-byte size, then the bytes, through the binary
  // formatter's stream operation), then the current position as an Int64. The position is put
  // back whatever happens. Raises EIntfCastError for a formatter that is not binary.
  void Serialiser(IFormatter* AFormateur, TClasseFormatSerialisation AFormat) override;
  // Replaces the content with the bytes read and moves to the position read. A position outside
  // the content is the read error.
  void Deserialiser(IFormatter* AFormateur, TClasseFormatSerialisation AFormat) override;

  // Attaches a TInstanciateurFluxSerialisable to the metadata under IInstanciateur.
  static void DeclarerInstanciateur(IMetaInfoClasse* AMetaInfo);
  // The class's metadata, with its instantiator declared when it had none.
  static void DeclarerMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo);
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
  QL_CLASS(TInstanciateurFluxSerialisable, TCustomInstanciateur)

 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  // A new empty stream; the caller owns it.
  TObject* Instancier() override;
};

namespace FluxSerialisable {
// Start-up: declares the metadata of TFluxSerialisable.
void Initialiser();
}  // namespace FluxSerialisable

}  // namespace ql
