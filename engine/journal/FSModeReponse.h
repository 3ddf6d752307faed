// The response form of orders: what comes back from a peer.
#pragma once

#include "foundation/serialization/FSComplet.h"

namespace ql {

struct IFSModeReponse : virtual IInterface {
  QL_INTERFACE(IFSModeReponse, "{D5A7C3E1-64B2-4F08-9C1D-3B8E7F2A6054}")
  virtual void EcrireReponse(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
  virtual void LireReponse(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
};

// An object that supports IFSModeReponse writes and reads itself through it (with this format);
// any other object is moved completely.
class TFSModeReponse : public TFSComplet {
  QL_FORMAT_SERIALISATION(TFSModeReponse, TFSComplet)

 public:
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

namespace FSModeReponse {
// Start-up: creates the class metadata of TFSModeReponse.
void Initialiser();
}  // namespace FSModeReponse

}  // namespace ql
