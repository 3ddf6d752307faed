// The elements-only form of an object (a parameter's value alone, for instance); objects that
// have no such form are written in the complete form.
#pragma once

#include "foundation/serialization/FSComplet.h"

namespace ql {

// The operations are the original's Serialiser and Deserialiser of this interface. They carry
// the suffix Elements here because one class often implements both forms, and a C++ class
// cannot give two bodies to one signature inherited from IFSComplet and IFSElements.
struct IFSElements : virtual IInterface {
  QL_INTERFACE(IFSElements, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
  virtual void SerialiserElements(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
  virtual void DeserialiserElements(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
};

class TFSElements : public TFSComplet {
  QL_FORMAT_SERIALISATION(TFSElements, TFSComplet)

 public:
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

namespace FSElements {
// Start-up: creates the class metadata of TFSElements.
void Initialiser();
}  // namespace FSElements

}  // namespace ql
