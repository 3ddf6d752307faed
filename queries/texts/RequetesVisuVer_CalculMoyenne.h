// Mark texts: a mark or an average as grade books and report cards show it, and such a text read
// back into a mark. Codes -3 to -7 have a long and a short label; each label reads back as its
// own code.
#pragma once

#include <array>

#include "engine/tables/BaseXi.h"
#include "tables/types/Type_Note.h"

namespace ql {

namespace RequetesVisuVer_CalculMoyenne {
// "'%s' n'est pas une note correcte": a number of 128 or more does not fit a mark.
inline constexpr StringView RS_NoteHorsLimites = u"'%s' n'est pas une note correcte";
}  // namespace RequetesVisuVer_CalculMoyenne

class TRequetesVisuCalculMoyenne : public TRequetesVisu {
  QL_CLASS(TRequetesVisuCalculMoyenne, TRequetesVisu)

 public:
  TRequetesVisuCalculMoyenne();

  // Codes -3 to -7: their label; -1 and -2: empty; 100.00 and above "000.0"; other marks "0.00"
  // ("00.00" with two integer digits), with the regional decimal separator.
  void StrNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt, String& ATexte) const;
  // Empty: -2; a label (long or short, any case): its code; else a decimal number of at most
  // 127.99 in absolute value (EConvertError otherwise).
  TypeNote LireNote(StringView ATexte) const;

  const String& LibelleLong(TypeNote ACode) const { return FLongs[Indice(ACode)]; }
  const String& LibelleCourt(TypeNote ACode) const { return FCourts[Indice(ACode)]; }

 private:
  // -3 to -7 at 0 to 4.
  std::array<String, 5> FLongs, FCourts;
  static std::size_t Indice(TypeNote ACode) { return std::size_t(NoteAbsent - ACode); }
};

}  // namespace ql
