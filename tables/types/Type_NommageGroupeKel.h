// The naming rule of automatic groups: up to four components and a suffix.
#pragma once

#include <array>

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TEnumOptionsNomGroupe : Byte {
  eongVide,
  eongNiveau,
  eongClasse,
  eongCodeMatiere,
  eongSuff,
  eongNumABC,
  eongNum123,
  eongNumParClasse
};
QL_ENUM(TEnumOptionsNomGroupe, eongVide, eongNiveau, eongClasse, eongCodeMatiere, eongSuff, eongNumABC, eongNum123,
        eongNumParClasse)
using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;

struct TypeNommageGroupe {
  TypePatternNommageGroupe PatternNom{};
  String SuffixeNom;
  bool operator==(const TypeNommageGroupe&) const = default;
};
QL_RECORD(TypeNommageGroupe, PatternNom, SuffixeNom)

namespace Type_NommageGroupeKel {
inline constexpr StringView RS_SuffixeNom = u"Gr.";
}

// Class, subject code, suffix, numbering 1, 2, 3; the suffix "Gr.".
void NommageGroupeParDefaut(TypeNommageGroupe& ANommage);

}  // namespace ql
