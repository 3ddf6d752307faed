// An edit that takes a signed 32-bit integer key by key: optionally bounded, optionally
// negative, optionally empty, with a placeholder text. Right-aligned.
#pragma once

#include "ui/vcl/Edits.h"

namespace ql {

class TOvEditEntier : public TEditLigne {
  QL_CLASS(TOvEditEntier, TEditLigne)

 public:
  explicit TOvEditEntier(TComposant* AOwner);

  Integer Valeur = 0;
  Integer Min = 0;
  Integer Max = 0;
  bool AutoriserNegatif = false;
  String TexteSpecial = u"XXX";
  bool AutoriserVide = false;
  bool EnMiseAJour = false;

  void DefinirBornes(bool AAutoriserNegatif, Integer AMin, Integer AMax);
  void SetValeur(Integer AValeur);
  void AfficherTexteSpecial(StringView ATexte);
  bool EstVide() const { return Text().empty(); }
  bool EstTexteSpecial() const;
  bool AvecBornes() const { return Min != Max; }
  bool DansBornes() const { return !AvecBornes() || (Min <= Valeur && Valeur <= Max); }

  void KeyPress(Char& AKey) override;
  void Change() override;
  void DoExit() override;
  bool ToucheSpeciale(Word AKey) const override;
};

namespace OvEditEntier {
// A "-" only as the first character and at most once.
bool RegleSigne(StringView ATexte);
// The text is no longer than the bound on the value's side (only with a range, and only for a
// text that converts).
bool RegleLongueur(StringView ATexte, Integer AMin, Integer AMax);
// The character typed at the selection, or 0 when it is refused.
Char Filtrer(StringView ATexte, Integer ASelStart, Integer ASelLength, Char AKey, bool AAutoriserNegatif,
             Integer AMin, Integer AMax);
// Puts the text into the edit with AEnMiseAJour held, so that its change handling ignores it
// (the integer and real edits both do so).
void PoserTexte(TEditLigne& AEdit, bool& AEnMiseAJour, StringView ATexte);
// Whether the edit shows its placeholder text (case aside).
bool EstTexteSpecial(StringView ATexte, StringView ATexteSpecial);
// The keys that the integer and real edits take for themselves.
bool ToucheSpeciale(Word AKey);
// The default beep of refused keys (replaceable in tests).
using TBip = void (*)();
TBip DefinirBip(TBip ABip);
void Bip();
}  // namespace OvEditEntier

}  // namespace ql
