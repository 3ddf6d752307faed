#include "foundation/serialization/FormatSerialisation.h"

namespace ql {

void TInfoFormatSerialisation::SerialiserObjet(TObject* objet, IFormatter* formateur) const {
  if (IInterface* i = dynamic_cast<IInterface*>(objet)) Serialiser(i, formateur);
}

void TInfoFormatSerialisation::DeserialiserObjet(TObject* objet, IFormatter* formateur) const {
  if (IInterface* i = dynamic_cast<IInterface*>(objet)) Deserialiser(i, formateur);
}

}  // namespace ql
