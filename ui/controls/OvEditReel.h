// An edit that takes a real number key by key: optionally bounded, optionally negative, with an
// optional fixed number of decimals; the decimal separator is the user's locale's.
#pragma once

#include "ui/vcl/Edits.h"

namespace ql {

class TOvEditReel : public TEditLigne {
  QL_CLASS(TOvEditReel, TEditLigne)

 public:
  explicit TOvEditReel(TComposant* AOwner);

  double Valeur = 0;
  double Min = 0;
  double Max = 0;
  bool AutoriserNegatif = false;
  bool EnMiseAJour = false;
  Integer NombreDecimales = 0;
  String FormatAffichage;
  String TexteSpecial = u"XXX";

  void DefinirBornes(bool AAutoriserNegatif, Integer ANombreDecimales, double AMin, double AMax);
  String ValeurEnTexte() const;
  void SetValeur(double AValeur);
  void AfficherTexteSpecial(StringView ATexte);
  bool EstTexteSpecial() const;
  bool AvecBornes() const { return Min != Max; }
  bool DansBornes() const { return !AvecBornes() || (Min <= Valeur && Valeur <= Max); }

  void KeyPress(Char& AKey) override;
  void Change() override;
  void DoExit() override;
  bool ToucheSpeciale(Word AKey) const override;
};

namespace OvEditReel {
// Whether the text passes the character, sign, separator and length rules.
bool TexteValide(StringView ATexte, bool AAutoriserNegatif, Integer ANombreDecimales, double AMin, double AMax);
// The character typed at the selection (a "." or "," becomes the locale's separator), 0 when refused.
Char Filtrer(StringView ATexte, Integer ASelStart, Integer ASelLength, Char AKey, bool AAutoriserNegatif,
             Integer ANombreDecimales, double AMin, double AMax);
}  // namespace OvEditReel

}  // namespace ql
