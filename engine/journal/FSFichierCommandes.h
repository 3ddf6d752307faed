// The order-file formats: how stored commands are written to and read from a data file's
// journal, in the current form and in the two older forms that are still read.
#pragma once

#include "foundation/serialization/FSComplet.h"

namespace ql {

struct IFSFichierCommandes : virtual IInterface {
  QL_INTERFACE(IFSFichierCommandes, "{6A91C0E4-2D7B-4E35-A8F1-94C3B7D50E26}")
  virtual void EcrireDansFichier(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
  virtual void LireDepuisFichier(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
};

struct IFSFichierCommandesPlusFormat : virtual IInterface {
  QL_INTERFACE(IFSFichierCommandesPlusFormat, "{B3E05F71-9C28-4D6A-87E2-1F4A6C0D9B53}")
  virtual void LireDepuisFichierPlusFormat(IFormatter* formateur,
                                           TClasseFormatSerialisation format) = 0;
};

struct IFSFichierCommandesAvantArticleNetXiSerialise : virtual IInterface {
  QL_INTERFACE(IFSFichierCommandesAvantArticleNetXiSerialise,
               "{2C8D4A19-E6F3-4B70-9A5C-D1E28B3F7064}")
  virtual void LireDepuisFichierAvantArticleNetXiSerialise(IFormatter* formateur,
                                                           TClasseFormatSerialisation format) = 0;
};

// An object that supports IFSFichierCommandes moves through it (with this format); any other
// object is moved completely.
class TFSFichierCommandes : public TFSComplet {
  QL_FORMAT_SERIALISATION(TFSFichierCommandes, TFSComplet)

 public:
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

// Reading only: an object that supports IFSFichierCommandesPlusFormat reads itself through it,
// any other as TFSFichierCommandes. Writing raises Exception
// "L'écriture dans un ancien format n'est pas supportée".
class TFSFichierCommandesPlusFormat : public TFSFichierCommandes {
  QL_FORMAT_SERIALISATION(TFSFichierCommandesPlusFormat, TFSFichierCommandes)

 public:
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

// The same with IFSFichierCommandesAvantArticleNetXiSerialise.
class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes {
  QL_FORMAT_SERIALISATION(TFSFichierCommandesAvantArticleNetXiSerialise, TFSFichierCommandes)

 public:
  static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* formateur);
  static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet,
                           IFormatter* formateur);
};

namespace FSFichierCommandes {
// Start-up: creates the class metadata of the three formats.
void Initialiser();
}  // namespace FSFichierCommandes

}  // namespace ql
