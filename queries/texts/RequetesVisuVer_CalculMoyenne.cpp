#include "queries/texts/RequetesVisuVer_CalculMoyenne.h"

#include <cmath>

#include "platform/rtl/SysUtils.h"

namespace ql {

TRequetesVisuCalculMoyenne::TRequetesVisuCalculMoyenne()
    : FLongs{u"Abs", u"Disp", u"N.Not", u"Inap", u"N.Rdu"},
      // Unfit and not handed in have short labels of their own, so that each reads back as its code.
      FCourts{u"AB", u"DI", u"NN", u"IN", u"NR"} {}

void TRequetesVisuCalculMoyenne::StrNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt, String& ATexte) const {
  ATexte.clear();
  if (ANote <= NoteAbsent && ANote >= NoteNonRendue) {
    ATexte = ACourt ? LibelleCourt(ANote) : LibelleLong(ANote);
    return;
  }
  if (ANote == NoteNonSaisie || ANote == NoteVide) return;
  if (ANote >= 25600 && !(ANote & 0x8000)) {
    ATexte = FormatFloat(u"000.0", NoteEnReel(ANote));
    return;
  }
  ATexte = FormatFloat(ADeuxChiffres ? u"00.00" : u"0.00", NoteSigneeEnReel(ANote));
}

TypeNote TRequetesVisuCalculMoyenne::LireNote(StringView ATexte) const {
  if (ATexte.empty()) return NoteVide;
  const String texte = UpperCase(ATexte);
  for (TypeNote code = NoteAbsent; code >= NoteNonRendue; --code)
    if (texte == UpperCase(LibelleCourt(code)) || texte == UpperCase(LibelleLong(code))) return code;
  // The first letter of a long label, as the grade book's quick entry types it.
  const Char premier = texte.front(), dernier = texte.back();
  const auto initiale = [&](TypeNote code) { return UpperCase(LibelleLong(code)).front(); };
  const auto finale = [&](TypeNote code) { return UpperCase(LibelleLong(code)).back(); };
  if (premier == initiale(NoteAbsent)) return NoteAbsent;
  if (premier == initiale(NoteDispense)) return NoteDispense;
  if (premier == initiale(NoteNonNotee) && dernier == finale(NoteNonNotee)) return NoteNonNotee;
  if (premier == initiale(NoteInapte)) return NoteInapte;
  if (premier == initiale(NoteNonRendue) && dernier == finale(NoteNonRendue)) return NoteNonRendue;
  const Extended valeur = StrToFloat(ATexte);
  if (!(std::fabs(valeur) < 128))
    throw EConvertError(Format(String(RequetesVisuVer_CalculMoyenne::RS_NoteHorsLimites), {String(ATexte)}));
  return ReelEnNote(Double(valeur));
}

}  // namespace ql
