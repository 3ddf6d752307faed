// Which record number of another base became which record number of the current base, table by
// table, so that references can be translated while importing from that base.
#pragma once

#include "foundation/containers/AssociationStringObject.h"

namespace ql {

class TAssociationCardinalCardinal;

// Maps a table name (a caller's text, or the class name of a table class) to the table's
// TAssociationCardinalCardinal, which it owns; 0 is the absent number.
class TTranslateurCle : public TAssociationStringObject {
  QL_CLASS(TTranslateurCle, TAssociationStringObject)

 public:
  // An empty translator; its holder frees it.
  TTranslateurCle();

  // Source → cible; a cible of 0 removes the source's entry.
  void AssocierCle(const String& table, Cardinal source, Cardinal cible);
  void OublierCle(const String& table, Cardinal source);
  // False, with `cible` untouched, when the table or the source has no entry.
  bool TraduireCle(const String& table, Cardinal source, Cardinal& cible) const;
  // Replaces the number by its translation when there is one; answers whether there was one.
  bool TraduireCleEnPlace(const String& table, Cardinal& numero) const;

  // The same with the class name of the table class as the table name.
  void AssocierClePourClasse(TClass classeTable, Cardinal source, Cardinal cible);
  bool TraduireClePourClasse(TClass classeTable, Cardinal& numero) const;

 private:
  TAssociationCardinalCardinal* Table(const String& table) const;
};

}  // namespace ql
