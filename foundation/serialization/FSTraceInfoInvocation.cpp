#include "foundation/serialization/FSTraceInfoInvocation.h"

#include "foundation/core/ListeMetaInfo.h"

namespace ql {

void TFSTraceInfoInvocation::Serialiser(TClasseFormatSerialisation self, IInterface* objet,
                                        IFormatter* formateur) {
  IPtr<IFSTraceInfoInvocation> trace;
  if (Supports<IFSTraceInfoInvocation>(objet, trace))
    trace->TracerInfoInvocation(formateur, self);
  else
    TFSComplet::Serialiser(self, objet, formateur);
}

void TFSTraceInfoInvocation::Deserialiser(TClasseFormatSerialisation, IInterface*, IFormatter*) {}

namespace FSTraceInfoInvocation {
void Initialiser() {
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfoClasse(TFSTraceInfoInvocation::ClassInfo());
}
}  // namespace FSTraceInfoInvocation

}  // namespace ql
