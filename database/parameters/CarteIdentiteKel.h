// The identity card of a school base: a summary of its content (counts of the main tables, the
// construction date, the time of the write, the base's original name), built at each write of
// the base's file and stored as XML text in the properties block "PROP".
//
// Elements, each a named section holding one value, inside "CARTEIDENTITE": "VERSION"
// ("KELVRA20"), the counts "NBMATIERES" to "NBCAHIERTEXTE" (Cardinals; subjects, teachers,
// classes, class parts, groups and rooms leave out their reserved first record, teachers also
// the one not yet designated), "DATECONSTRUCTION", "DATEECRITURE", "NOMBASEORIGINAL".
#pragma once

#include "foundation/serialization/FSElements.h"
#include "foundation/serialization/ObjetSerialisable.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TBaseXi;
class TNetBase;

class TCarteIdentiteKel : public TObjetSerialisable, public virtual IFSElements {
  QL_OBJET_SERIALISABLE(TCarteIdentiteKel, TObjetSerialisable)

 public:
  static constexpr StringView Version = u"KELVRA20";

  explicit TCarteIdentiteKel(bool liberationAutomatique) : TObjetSerialisable(liberationAutomatique) {}

  // The counts of the tables object (a table it does not have counts 0), the date of its
  // base log's oldest operation, the time of the write and the base's file name without folder
  // and extension (a copy working on another base's tables names the base it copies).
  void Remplir(TBaseXi* tables, TDateTime dateEcriture, const String& nomBaseOriginal);

  void SerialiserElements(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void DeserialiserElements(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The complete form is the elements' form.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override {
    SerialiserElements(formateur, format);
  }
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override {
    DeserialiserElements(formateur, format);
  }

  // The card as XML text (UTF-8 read back into text, without byte-order mark).
  String EnTexte();

  // The counts in element order, "NBMATIERES" first.
  static constexpr Integer NombreComptes = 27;
  Cardinal Comptes[NombreComptes] = {};
  TDateTime DateConstruction;
  TDateTime DateEcriture;
  String NomBaseOriginal;
};

namespace CarteIdentiteKel {
// The element names of the counts, in order.
extern const StringView NomsComptes[TCarteIdentiteKel::NombreComptes];
// The name the card gives the base: its file without folder and extension; for a copy working
// on another base's tables (option 0x200), the file of the base it copies.
String NomBaseOriginal(TNetBase* base);
// The card of the base's tables at that time, as XML text.
String Calculer(TNetBase* base, TDateTime dateEcriture);
}  // namespace CarteIdentiteKel

}  // namespace ql
