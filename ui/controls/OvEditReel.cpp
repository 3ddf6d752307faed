#include "ui/controls/OvEditReel.h"

#include <cmath>
#include <limits>

#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvEditEntier.h"

namespace ql {

namespace OvEditReel {

namespace {
Char Separateur() { return TFormatSettings::Courant().DecimalSeparator; }

// The length of the whole part as written, sign included. Beyond the 64-bit integers the digits
// are counted rather than converted (the conversion would be undefined); infinite: longest.
std::size_t LongueurTronque(double v) {
  const double t = std::trunc(v);
  if (!std::isfinite(t)) return std::numeric_limits<std::size_t>::max();
  if (std::fabs(t) < 9e18) return IntToStr(static_cast<Int64>(t)).size();
  return (t < 0 ? 1 : 0) + static_cast<std::size_t>(std::floor(std::log10(std::fabs(t)))) + 1;
}

bool RegleLongueur(StringView t, Integer ADecimales, double AMin, double AMax) {
  const Char sep = Separateur();
  if (AMin != AMax) {
    Extended v = 0;
    if (TryStrToFloat(t, v)) {
      const double borne = AMin >= 0 ? AMax : (AMax > 0 && v >= 0 ? AMax : AMin);
      if (LongueurTronque(v) > LongueurTronque(borne)) return false;
    }
  }
  const auto p = t.find(sep);
  return p == StringView::npos || ADecimales == 0 || static_cast<Integer>(t.size() - p - 1) <= ADecimales;
}
}  // namespace

bool TexteValide(StringView t, bool AAutoriserNegatif, Integer ADecimales, double AMin, double AMax) {
  const Char sep = Separateur();
  for (Char c : t)
    if (!((c >= u'0' && c <= u'9') || c == sep || (AAutoriserNegatif && c == u'-'))) return false;
  if (!OvEditEntier::RegleSigne(t)) return false;
  const auto p = t.find(sep);
  if (p != StringView::npos && t.find(sep, p + 1) != StringView::npos) return false;
  return RegleLongueur(t, ADecimales, AMin, AMax);
}

Char Filtrer(StringView t, Integer ASelStart, Integer ASelLength, Char AKey, bool AAutoriserNegatif, Integer ADecimales,
             double AMin, double AMax) {
  if (AKey == VK_BACK) return AKey;
  const Char sep = Separateur();
  if (AKey == u'.' || AKey == u',') AKey = sep;
  if (!((AKey >= u'0' && AKey <= u'9') || AKey == sep || (AKey == u'-' && AAutoriserNegatif))) return 0;
  String reste(t);
  reste.erase(static_cast<std::size_t>(ASelStart), static_cast<std::size_t>(ASelLength));
  if ((AKey == u'-' || AKey == sep) && reste.find(AKey) != String::npos) return 0;
  reste.insert(static_cast<std::size_t>(ASelStart), 1, AKey);
  if (!OvEditEntier::RegleSigne(reste)) return 0;
  return RegleLongueur(reste, ADecimales, AMin, AMax) ? AKey : Char(0);
}

}  // namespace OvEditReel

TOvEditReel::TOvEditReel(TComposant* AOwner) : TEditLigne(AOwner) { SetAlignementDroite(true); }

void TOvEditReel::DefinirBornes(bool AAutoriserNegatif, Integer ANombreDecimales, double AMin, double AMax) {
  AutoriserNegatif = AAutoriserNegatif;
  NombreDecimales = ANombreDecimales;
  Min = AMin;
  Max = AMax;
  FormatAffichage = NombreDecimales < 1 ? String() : String(u"0.") + String(static_cast<std::size_t>(NombreDecimales), u'0');
  if (Min >= 0 && AvecBornes()) AutoriserNegatif = false;
}

String TOvEditReel::ValeurEnTexte() const {
  return FormatAffichage.empty() ? FloatToStr(Valeur) : FormatFloat(FormatAffichage, Valeur);
}

void TOvEditReel::SetValeur(double AValeur) {
  Valeur = AValeur;
  OvEditEntier::PoserTexte(*this, EnMiseAJour, ValeurEnTexte());
}

void TOvEditReel::AfficherTexteSpecial(StringView ATexte) {
  if (!ATexte.empty()) TexteSpecial = String(ATexte);
  Valeur = 0;
  OvEditEntier::PoserTexte(*this, EnMiseAJour, TexteSpecial);
}

bool TOvEditReel::EstTexteSpecial() const { return OvEditEntier::EstTexteSpecial(Text(), TexteSpecial); }

void TOvEditReel::KeyPress(Char& AKey) {
  TEditLigne::KeyPress(AKey);
  if (AKey == 0) return;
  const Char c = OvEditReel::Filtrer(Text(), SelStart(), SelLength(), AKey, AutoriserNegatif, NombreDecimales, Min, Max);
  if (c == 0) OvEditEntier::Bip();
  AKey = c;
}

void TOvEditReel::Change() {
  if (EnMiseAJour) return;
  const String t = Text();
  Extended v = 0;
  if (!t.empty() && OvEditReel::TexteValide(t, AutoriserNegatif, NombreDecimales, Min, Max)) {
    // A text on its way to a number ("-", "12,") is kept as the integer edit keeps a lone "-".
    if (TryStrToFloat(t, v)) Valeur = static_cast<double>(v);
  } else {
    SetValeur(Valeur);
  }
  TEditLigne::Change();
}

void TOvEditReel::DoExit() {
  if (!EstTexteSpecial()) SetValeur(Valeur);
  TEditLigne::DoExit();
}

bool TOvEditReel::ToucheSpeciale(Word AKey) const { return OvEditEntier::ToucheSpeciale(AKey); }

}  // namespace ql
