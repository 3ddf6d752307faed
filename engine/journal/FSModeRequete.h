// The request form of orders: what goes to a peer.
#pragma once

#include "foundation/serialization/FSComplet.h"

namespace ql {

struct IFSModeRequete : virtual IInterface {
  QL_INTERFACE(IFSModeRequete, "{0F6B8D2E-31A4-4C7E-B5D9-7E2A4C91F608}")
  virtual void EcrireRequete(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
  virtual void LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
};

// An object that supports IFSModeRequete writes and reads itself through it (with this format);
// any other object is moved completely.
class TFSModeRequete : public TFSComplet {
  QL_FORMAT_SERIALISATION(TFSModeRequete, TFSComplet)

 public:
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

namespace FSModeRequete {
// Start-up: the format's meta-information exists before any order is read.
void Initialiser();
}  // namespace FSModeRequete

}  // namespace ql
