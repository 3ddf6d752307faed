#include "foundation/serialization/FSComplet.h"

#include "foundation/core/ListeMetaInfo.h"

namespace ql {

void TFSComplet::Serialiser(TClasseFormatSerialisation self, IInterface* objet,
                            IFormatter* formateur) {
  IPtr<IFSComplet> complet;
  if (Supports<IFSComplet>(objet, complet)) complet->Serialiser(formateur, self);
}

void TFSComplet::Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                              IFormatter* formateur) {
  IPtr<IFSComplet> complet;
  if (Supports<IFSComplet>(objet, complet)) complet->Deserialiser(formateur, self);
}

namespace FSComplet {
void Initialiser() {
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfoClasse(TFSComplet::ClassInfo());
}
}  // namespace FSComplet

}  // namespace ql
