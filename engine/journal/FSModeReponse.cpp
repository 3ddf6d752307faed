#include "engine/journal/FSModeReponse.h"

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

void TFSModeReponse::Serialiser(TClasseFormatSerialisation self, IInterface* objet,
                                IFormatter* formateur) {
  IPtr<IFSModeReponse> mode;
  if (Supports<IFSModeReponse>(objet, mode))
    mode->EcrireReponse(formateur, self);
  else
    TFSComplet::Serialiser(self, objet, formateur);
}

void TFSModeReponse::Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                                  IFormatter* formateur) {
  IPtr<IFSModeReponse> mode;
  if (Supports<IFSModeReponse>(objet, mode))
    mode->LireReponse(formateur, self);
  else
    TFSComplet::Deserialiser(self, objet, formateur);
}

namespace FSModeReponse {
void Initialiser() {
  Formatter::TracerModule(u"Initialisation du module FSModeReponse.");
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfoClasse(TFSModeReponse::ClassInfo());
}
}  // namespace FSModeReponse

}  // namespace ql
