#include "ui/controls/OvEditEntier.h"

#include <QApplication>

#include "platform/rtl/SysUtils.h"

namespace ql {

namespace OvEditEntier {

void PoserTexte(TEditLigne& AEdit, bool& AEnMiseAJour, StringView ATexte) {
  const bool avant = AEnMiseAJour;
  AEnMiseAJour = true;
  AEdit.SetText(ATexte);
  AEnMiseAJour = avant;
}

bool EstTexteSpecial(StringView ATexte, StringView ATexteSpecial) {
  return AnsiUpperCase(ATexte) == AnsiUpperCase(ATexteSpecial);
}

namespace {
void BipSysteme() { QApplication::beep(); }
TBip& BipCourant() {
  static TBip b = &BipSysteme;
  return b;
}
bool Chiffres(StringView t, bool AvecMoins) {
  for (Char c : t)
    if (!((c >= u'0' && c <= u'9') || (AvecMoins && c == u'-'))) return false;
  return true;
}
}  // namespace

TBip DefinirBip(TBip ABip) {
  const TBip avant = BipCourant();
  BipCourant() = ABip ? ABip : &BipSysteme;
  return avant;
}

void Bip() { BipCourant()(); }

bool RegleSigne(StringView t) {
  const auto p = t.find(u'-');
  return p == StringView::npos || (p == 0 && t.find(u'-', 1) == StringView::npos);
}

bool RegleLongueur(StringView t, Integer AMin, Integer AMax) {
  if (AMin == AMax || !Chiffres(t, true) || !RegleSigne(t)) return true;
  Integer v = 0;
  if (!TryStrToInt(t, v)) return true;
  const Integer borne = AMin >= 0 ? AMax : (AMax > 0 && v >= 0 ? AMax : AMin);
  return t.size() <= IntToStr(borne).size();
}

Char Filtrer(StringView t, Integer ASelStart, Integer ASelLength, Char AKey, bool AAutoriserNegatif, Integer AMin,
             Integer AMax) {
  if (AKey == VK_BACK) return AKey;
  if (!((AKey >= u'0' && AKey <= u'9') || (AKey == u'-' && AAutoriserNegatif))) return 0;
  String reste(t);
  reste.erase(static_cast<std::size_t>(ASelStart), static_cast<std::size_t>(ASelLength));
  if (AKey == u'-' && reste.find(u'-') != String::npos) return 0;
  reste.insert(static_cast<std::size_t>(ASelStart), 1, AKey);
  return RegleSigne(reste) && RegleLongueur(reste, AMin, AMax) ? AKey : Char(0);
}

bool ToucheSpeciale(Word AKey) {
  return AKey == VK_TAB || AKey == VK_RETURN || AKey == VK_ESCAPE || AKey == VK_LEFT || AKey == VK_RIGHT ||
         AKey == VK_UP || AKey == VK_DOWN;
}

}  // namespace OvEditEntier

TOvEditEntier::TOvEditEntier(TComposant* AOwner) : TEditLigne(AOwner) { SetAlignementDroite(true); }

void TOvEditEntier::DefinirBornes(bool AAutoriserNegatif, Integer AMin, Integer AMax) {
  AutoriserNegatif = AAutoriserNegatif;
  Min = AMin;
  Max = AMax;
  if (Min >= 0 && AvecBornes()) AutoriserNegatif = false;
}

void TOvEditEntier::SetValeur(Integer AValeur) {
  Valeur = AValeur;
  OvEditEntier::PoserTexte(*this, EnMiseAJour, IntToStr(AValeur));
}

void TOvEditEntier::AfficherTexteSpecial(StringView ATexte) {
  if (!ATexte.empty()) TexteSpecial = String(ATexte);
  Valeur = 0;
  OvEditEntier::PoserTexte(*this, EnMiseAJour, TexteSpecial);
}

bool TOvEditEntier::EstTexteSpecial() const { return OvEditEntier::EstTexteSpecial(Text(), TexteSpecial); }

void TOvEditEntier::KeyPress(Char& AKey) {
  TEditLigne::KeyPress(AKey);
  if (AKey == 0) return;
  const Char c = OvEditEntier::Filtrer(Text(), SelStart(), SelLength(), AKey, AutoriserNegatif, Min, Max);
  if (c == 0) OvEditEntier::Bip();
  AKey = c;
}

void TOvEditEntier::Change() {
  if (EnMiseAJour) return;
  const String t = Text();
  if (AutoriserVide && t.empty()) {
    Valeur = 0;
  } else {
    bool valide = !t.empty() && OvEditEntier::RegleSigne(t) && OvEditEntier::RegleLongueur(t, Min, Max);
    for (Char c : t) valide = valide && ((c >= u'0' && c <= u'9') || c == u'-');
    Integer v = 0;
    if (valide) {
      if (TryStrToInt(t, v)) Valeur = v;
    } else {
      SetValeur(Valeur);
    }
  }
  TEditLigne::Change();
}

void TOvEditEntier::DoExit() {
  // An empty text stays empty where it is a valid state.
  if (!EstTexteSpecial() && !(AutoriserVide && Text().empty())) SetValeur(Valeur);
  TEditLigne::DoExit();
}

bool TOvEditEntier::ToucheSpeciale(Word AKey) const { return OvEditEntier::ToucheSpeciale(AKey); }

}  // namespace ql
