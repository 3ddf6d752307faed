#include "engine/journal/FSModeRequete.h"

#include "foundation/core/ListeMetaInfo.h"

namespace ql {

void TFSModeRequete::Serialiser(TClasseFormatSerialisation self, IInterface* objet,
                                IFormatter* formateur) {
  IPtr<IFSModeRequete> mode;
  if (Supports<IFSModeRequete>(objet, mode))
    mode->EcrireRequete(formateur, self);
  else
    TFSComplet::Serialiser(self, objet, formateur);
}

void TFSModeRequete::Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                                  IFormatter* formateur) {
  IPtr<IFSModeRequete> mode;
  if (Supports<IFSModeRequete>(objet, mode))
    mode->LireRequete(formateur, self);
  else
    TFSComplet::Deserialiser(self, objet, formateur);
}

namespace FSModeRequete {
void Initialiser() {
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfoClasse(TFSModeRequete::ClassInfo());
}
}  // namespace FSModeRequete

}  // namespace ql
