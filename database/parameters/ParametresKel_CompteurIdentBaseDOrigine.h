// For each table of a teacher's base, the highest identifier the school base had when the
// teacher's base was taken from it: a record at or below it came from the school base.
#pragma once

#include <map>

#include "foundation/serialization/ObjetSerialisable.h"

namespace ql {

class TCompteurIdentBaseDOrigine : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TCompteurIdentBaseDOrigine, TObjetSerialisable)

 public:
  using TObjetSerialisable::TObjetSerialisable;

  // 0 removes the table's entry.
  void AffecterCompteur(const String& classeTable, Cardinal compteur);
  // 0 when the table has none.
  Cardinal GetCompteur(const String& classeTable) const;
  const std::map<String, Cardinal>& Vider();
  Integer Nombre() const { return Integer(FCompteurs.size()); }
  const std::map<String, Cardinal>& Compteurs() const { return FCompteurs; }

  // The serialisable header (one Boolean False), the count, then each (table class name, counter) in name order.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Empties, then reads the pairs; a count larger than the bytes left is a read error.
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

 private:
  std::map<String, Cardinal> FCompteurs;
};

namespace ParametresKel_CompteurIdentBaseDOrigine {
// Start-up: the class is known to the serialisation metadata.
void Initialiser();
}  // namespace ParametresKel_CompteurIdentBaseDOrigine

}  // namespace ql
