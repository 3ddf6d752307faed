// The complete form of an object: everything the object writes of itself.
#pragma once

#include "foundation/serialization/FormatSerialisation.h"

namespace ql {

struct IFSComplet : virtual IInterface {
  QL_INTERFACE(IFSComplet, "{F6766612-2D48-4121-A057-46E58AF0585A}")
  virtual void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
  virtual void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
};

class TFSComplet : public TCustomFormatSerialisation {
  QL_FORMAT_SERIALISATION(TFSComplet, TCustomFormatSerialisation)

 public:
  // Through the object's IFSComplet, with `self` as the format; an object without it writes
  // and reads nothing.
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

namespace FSComplet {
// Start-up: creates the class metadata of TFSComplet.
void Initialiser();
}  // namespace FSComplet

}  // namespace ql
