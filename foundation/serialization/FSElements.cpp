#include "foundation/serialization/FSElements.h"

#include "foundation/core/ListeMetaInfo.h"

namespace ql {

void TFSElements::Serialiser(TClasseFormatSerialisation self, IInterface* objet,
                             IFormatter* formateur) {
  IPtr<IFSElements> elements;
  if (Supports<IFSElements>(objet, elements))
    elements->SerialiserElements(formateur, self);
  else
    TFSComplet::Serialiser(self, objet, formateur);
}

void TFSElements::Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                               IFormatter* formateur) {
  IPtr<IFSElements> elements;
  if (Supports<IFSElements>(objet, elements))
    elements->DeserialiserElements(formateur, self);
  else
    TFSComplet::Deserialiser(self, objet, formateur);
}

namespace FSElements {
void Initialiser() {
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfoClasse(TFSElements::ClassInfo());
}
}  // namespace FSElements

}  // namespace ql
