// An edit that takes a time of day, hours and minutes, over a fixed "hh:mm" form: a digit
// overwrites the character at the caret, the separator is skipped, and a first hour digit that
// would give an hour past 23 gives 23.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Edits.h"

namespace ql {

class TOvEditHeure : public TEditLigne {
  QL_CLASS(TOvEditHeure, TEditLigne)

 public:
  explicit TOvEditHeure(TComposant* AOwner);

  TFormatSettings ParametresFormat;
  Char Separateur() const { return FSeparateur; }
  void SetSeparateur(Char ASeparateur);
  void SetHeure(TDateTime AHeure);
  // Reads hours and minutes (blanks as 0), rewrites the text from them; raises EConvertError
  // when they do not convert.
  TDateTime GetHeure();

  void KeyPress(Char& AKey) override;

 private:
  Char FSeparateur;
};

namespace OvEditHeure {
struct TFrappe {
  Char Touche = 0;  // 0: refused
  String Texte;     // the text before the mask places the key
  Integer Curseur = 0;
};
// The time key filter: what reaches the mask for a key at the caret.
TFrappe Filtrer(StringView ATexte, Integer ASelStart, Integer ASelLength, Char AKey);
// The mask's own processing: a digit overwrites at the caret (the separator skipped), Backspace
// blanks the character before it. Answers the new text and caret; a key it refuses leaves both.
TFrappe Masque(StringView ATexte, Integer ACurseur, Char AKey, Char ASeparateur);
}  // namespace OvEditHeure

}  // namespace ql
