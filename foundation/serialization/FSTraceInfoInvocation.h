// The trace form of an invocation: objects that know how to describe themselves in a trace
// write only that description; any other object is written in full.
#pragma once

#include "foundation/serialization/FSComplet.h"
#include "foundation/serialization/Formatter.h"

namespace ql {

struct IFSTraceInfoInvocation : virtual IInterface {
  QL_INTERFACE(IFSTraceInfoInvocation, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
  virtual void TracerInfoInvocation(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
};

class TFSTraceInfoInvocation : public TFSComplet {
  QL_FORMAT_SERIALISATION(TFSTraceInfoInvocation, TFSComplet)

 public:
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  // A trace is never read back.
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

namespace FSTraceInfoInvocation {
// Start-up: creates the class metadata of TFSTraceInfoInvocation.
void Initialiser();
}  // namespace FSTraceInfoInvocation

}  // namespace ql
