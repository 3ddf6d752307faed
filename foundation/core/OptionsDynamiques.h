// Description attributes of developer option records, and the description of such a record as
// data: the options files read it to show, edit and persist each option.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

// The description carried by one option field.
class DeclOption : public TObject {
  QL_CLASS(DeclOption, TObject)

 public:
  explicit DeclOption(String description);
  const String& Descr() const { return FDescr; }

 protected:
  String FDescr;
};

// The name of a set of options (its file is that name followed by ".xml").
class DeclNomOptions : public DeclOption {
  QL_CLASS(DeclNomOptions, DeclOption)

 public:
  using DeclOption::DeclOption;
};

enum class TypeGenreOption : Byte { goBoolean, goInteger, goCardinal, goEnumeration };

// One option field of a record: its path (group names and field name joined by "."), where it
// lies in the record, and its description attribute.
struct TypeChampOption {
  String Chemin;
  TypeGenreOption Genre = TypeGenreOption::goBoolean;
  Integer Offset = 0;
  Integer Taille = 0;
  const DeclOption* Attribut = nullptr;
  // For an enumeration: its type name and the names of its values in ordinal order.
  String NomType;
  std::vector<String> NomsValeurs;
};

// An option record: its name attribute and its option fields in declaration order. The value of
// a field in any record of the type (the global one, the defaults) lies at its Offset.
struct TypeDescriptionOptions {
  const DeclNomOptions* Nom = nullptr;
  std::vector<TypeChampOption> Champs;
};

}  // namespace ql
