#include "ui/controls/OvEditHeure.h"

#include <cmath>

namespace ql {

namespace OvEditHeure {

namespace {
bool Lire(StringView t, Integer debut, Integer& v) {
  String s(t.substr(std::min<std::size_t>(static_cast<std::size_t>(debut), t.size()), 2));
  for (Char& c : s)
    if (c == u' ') c = u'0';
  return !s.empty() && TryStrToInt(s, v);
}
}  // namespace

TFrappe Filtrer(StringView ATexte, Integer ASelStart, Integer ASelLength, Char AKey) {
  TFrappe r{AKey, String(ATexte), ASelStart};
  if (AKey == VK_RETURN || AKey == VK_BACK) return r;
  (void)ASelLength;  // a wider selection is reduced to the character at the caret
  String simule(ATexte);
  const Integer pos = ASelStart == 2 ? 3 : ASelStart;
  const bool chiffre = AKey >= u'0' && AKey <= u'9';
  if (chiffre && pos < static_cast<Integer>(simule.size())) simule[static_cast<std::size_t>(pos)] = AKey;
  Integer h = 0, m = 0;
  if (!Lire(simule, 0, h) || !Lire(simule, 3, m)) {
    r.Touche = 0;
    return r;
  }
  if (h <= 23 && m <= 59) return r;
  if (h <= 23 || ASelStart != 0) {
    r.Touche = 0;
    return r;
  }
  if (m <= 59) {
    if (h >= 30) r.Touche = u'2';
    if (simule.size() > 1) simule[1] = u'3';
    r.Texte = simule;
  }
  return r;
}

TFrappe Masque(StringView ATexte, Integer ACurseur, Char AKey, Char ASeparateur) {
  String t(ATexte);
  if (t.size() != 5) {
    t = String(u"  ") + ASeparateur + u"  ";
  }
  TFrappe r{AKey, t, ACurseur};
  if (AKey == VK_BACK) {
    Integer p = ACurseur - 1;
    if (p == 2) --p;
    if (p >= 0) {
      t[static_cast<std::size_t>(p)] = u' ';
      r.Texte = t;
      r.Curseur = p;
    }
    return r;
  }
  if (AKey < u'0' || AKey > u'9') {
    r.Touche = 0;
    return r;
  }
  Integer p = ACurseur == 2 ? 3 : ACurseur;
  if (p >= 5) {
    r.Touche = 0;
    return r;
  }
  t[static_cast<std::size_t>(p)] = AKey;
  ++p;
  if (p == 2) p = 3;
  r.Texte = t;
  r.Curseur = p;
  return r;
}

}  // namespace OvEditHeure

TOvEditHeure::TOvEditHeure(TComposant* AOwner)
    : TEditLigne(AOwner), ParametresFormat(TFormatSettings::Courant()), FSeparateur(ParametresFormat.TimeSeparator) {
  SetSeparateur(FSeparateur);
}

void TOvEditHeure::SetSeparateur(Char ASeparateur) {
  FSeparateur = ASeparateur;
  ParametresFormat.TimeSeparator = ASeparateur;
  String t = Text();
  if (t.size() != 5) t = String(u"  ") + ASeparateur + u"  ";
  t[2] = ASeparateur;
  SetText(t);
  SetMaxLength(5);
}

void TOvEditHeure::SetHeure(TDateTime AHeure) {
  double jour = AHeure.Valeur - std::floor(AHeure.Valeur);
  Integer minutes = static_cast<Integer>(std::lround(jour * 1440.0)) % 1440;
  auto deux = [](Integer v) { return String(v < 10 ? u"0" : u"") + IntToStr(v); };
  SetText(deux(minutes / 60) + FSeparateur + deux(minutes % 60));
}

TDateTime TOvEditHeure::GetHeure() {
  const String t = Text();
  auto lire = [&](std::size_t debut) {
    String s = t.substr(std::min(debut, t.size()), 2);
    for (Char& c : s)
      if (c == u' ') c = u'0';
    return StrToInt(s);
  };
  const Integer h = lire(0), m = lire(3);
  const TDateTime r((h * 60.0 + m) / 1440.0);
  SetHeure(r);
  return r;
}

void TOvEditHeure::KeyPress(Char& AKey) {
  TEditLigne::KeyPress(AKey);
  if (AKey == 0) return;
  if (AKey == VK_RETURN) return;
  const OvEditHeure::TFrappe f = OvEditHeure::Filtrer(Text(), SelStart(), SelLength(), AKey);
  if (f.Touche == 0) {
    AKey = 0;
    return;
  }
  const OvEditHeure::TFrappe m = OvEditHeure::Masque(f.Texte, SelStart(), f.Touche, FSeparateur);
  // The mask writes the text itself; the edit's own insertion is skipped.
  AKey = 0;
  if (m.Touche == 0) return;
  SetText(m.Texte);
  SetSelection(m.Curseur, 0);
}

}  // namespace ql
