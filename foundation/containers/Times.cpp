#include "foundation/containers/Times.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace Times {
Char CarHeures = u'h';
Char CarCentiemes = u',';
String ChaineMinutes = u"mn";
Char CarSecondes = u's';
}  // namespace Times

namespace {

// Magnitudes in 64 bits: the lowest Integer has no 32-bit absolute value.
UInt64 Magnitude(Int64 v) { return v < 0 ? UInt64(0) - UInt64(v) : UInt64(v); }

String DeuxChiffresTimes(UInt64 n) { return n < 10 ? u"0" + UIntToStr(n) : UIntToStr(n); }

String GrouperParTrois(UInt64 n) {
  const String chiffres = UIntToStr(n);
  String r;
  const std::size_t longueur = chiffres.size();
  for (std::size_t i = 0; i < longueur; ++i) {
    if (i > 0 && (longueur - i) % 3 == 0) r += u' ';
    r += chiffres[i];
  }
  return r;
}

// The value's digits through the mask, both read from their ends.
String AppliquerMasque(UInt64 valeur, StringView masque) {
  const String chiffres = valeur == 0 ? String() : UIntToStr(valeur);
  std::size_t restants = chiffres.size();
  String r;  // built from the right
  for (std::size_t i = masque.size(); i-- > 0;) {
    const Char c = masque[i];
    if (c == u'0') {
      r += restants ? chiffres[--restants] : u'0';
    } else if (c == u'#') {
      r += restants ? chiffres[--restants] : u' ';
    } else if (c == u'*') {
      if (restants) r += chiffres[--restants];
    } else if (c == u']') {
      if (restants) continue;
      // Exhausted: the bracketed part is skipped up to its matching "[".
      Integer profondeur = 1;
      while (i > 0 && profondeur > 0) {
        --i;
        if (masque[i] == u']') ++profondeur;
        if (masque[i] == u'[') --profondeur;
      }
    } else if (c != u'[') {
      r += c;
    }
  }
  while (restants) r += chiffres[--restants];
  std::reverse(r.begin(), r.end());
  return r;
}

Integer LireEntier(StringView s) { return StrToInt(s); }

// "H<sep>M" with the separator found first in `separateurs`; a text without separator, or one
// starting with it, is read as the second part alone.
Int64 LireDeuxParties(const String& AChaine, std::initializer_list<Char> separateurs,
                      Int64 facteur) {
  StringView s = AChaine;
  bool negatif = false;
  const std::size_t moins = s.find(u'-');
  if (moins != StringView::npos) {
    negatif = true;
    s = s.substr(moins + 1);
  }
  std::size_t p = StringView::npos;
  for (const Char sep : separateurs) {
    p = s.find(sep);
    if (p != StringView::npos) break;
  }
  Int64 r;
  if (p == StringView::npos)
    r = LireEntier(s);
  else if (p == 0)
    r = LireEntier(s.substr(1));
  else
    r = Int64(LireEntier(s.substr(0, p))) * facteur + LireEntier(s.substr(p + 1));
  return negatif ? -r : r;
}

bool EstChiffre(Char c) { return c >= u'0' && c <= u'9'; }

}  // namespace

String TCustomTime::FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat,
                                  const String& ASeparateur, const String& AStrFormatH,
                                  const String& AStrFormatM, const String& AStrFormatS) {
  const UInt64 s = Magnitude(ASecondes);
  const UInt64 heures = s / 3600, minutes = s / 60 % 60, secondes = s % 60;
  const StringView masqueH = AStrFormatH.empty() ? StringView(u"0") : StringView(AStrFormatH);
  const StringView masqueM = AStrFormatM.empty() ? StringView(u"00") : StringView(AStrFormatM);
  const StringView masqueS = AStrFormatS.empty() ? StringView(u"00") : StringView(AStrFormatS);
  String r = AppliquerMasque(heures, masqueH);
  switch (AFormat) {
    case TypeFormatHeure::FH_HeuresMinutesSecondes:
      r += ASeparateur + AppliquerMasque(minutes, masqueM) + ASeparateur +
           AppliquerMasque(secondes, masqueS);
      break;
    case TypeFormatHeure::FH_HeuresMinutes:
      r += ASeparateur + AppliquerMasque(minutes, masqueM);
      break;
    case TypeFormatHeure::FH_CentiemesHeures:
      r += (ASeparateur.empty() ? String(u",") : ASeparateur) +
           AppliquerMasque((minutes * 60 + secondes) * 100 / 3600, masqueM);
      break;
  }
  return ASecondes < 0 ? u"-" + r : r;
}

void TCustomTime::TempsEnChaine(Int64 ASecondes, const String& Remplissage, bool EnCentiemes,
                                bool AvecMn, String& Chaine, Char CaracHeure,
                                bool AvecSepMilliers) {
  const UInt64 s = Magnitude(ASecondes);
  const UInt64 minutes = s / 60 + (s % 60 > 30 ? 1 : 0);
  const UInt64 heures = minutes / 60;
  Chaine = AvecSepMilliers ? GrouperParTrois(heures) : UIntToStr(heures);
  if (EnCentiemes) {
    Chaine += Times::CarCentiemes;
    Chaine += DeuxChiffresTimes(minutes % 60 * 10 / 6);
  } else {
    Chaine += CaracHeure ? CaracHeure : Times::CarHeures;
    Chaine += DeuxChiffresTimes(minutes % 60);
    if (AvecMn) Chaine += u"mn00s";
  }
  if (heures < 10) Chaine = Remplissage + Chaine;
  if (ASecondes < 0) Chaine = u"-" + Chaine;
}

String TCustomTime::HeureEnChaine(Integer HeureCentieme, bool EnCentiemes, bool AFormat,
                                  Char CarSepar) {
  const UInt64 v = Magnitude(HeureCentieme);
  String r = UIntToStr(v / 100);
  if (AFormat) r += EnCentiemes ? Times::CarCentiemes : (CarSepar ? CarSepar : Times::CarHeures);
  r += EnCentiemes ? DeuxChiffresTimes(v % 100) : DeuxChiffresTimes((v % 100 * 60 + 50) / 100);
  return HeureCentieme < 0 ? u"-" + r : r;
}

String TCustomTime::DureePlaceEnChaine(bool EnHeure, Integer PlacesHeure, Integer NbPlaces) {
  if (PlacesHeure == 0) throw EDivByZero(SDivisionParZero);
  if (EnHeure) {
    // Exact seconds: a grid whose place is not a whole number of hundredths of an hour (8 places
    // per hour) must not lose the fraction on every place.
    const Int64 secondes = Int64(NbPlaces) * 3600 / (Int64(PlacesHeure) * 1000);
    String r;
    TempsEnChaine(secondes, u"0", false, false, r);
    return r;
  }
  const Int64 p = Int64(PlacesHeure) * 1000;
  const Int64 c = Int64(PlacesHeure) * 10;
  const Int64 n = NbPlaces < 0 ? -Int64(NbPlaces) : Int64(NbPlaces);
  Int64 heures = n / p;
  Int64 reste = n % p;
  if (reste % c > c / 2) reste += c / 2;
  Int64 centiemes = reste / c;
  if (centiemes >= 100) {
    ++heures;
    centiemes -= 100;
  }
  String r = NbPlaces < 0 ? u"-" : u"";
  r += IntToStr(heures);
  r += Times::CarCentiemes;
  return r + DeuxChiffresTimes(UInt64(centiemes));
}

String TCustomTime::DureeEnChaineSelonFormat(Integer ADuree, bool ADureeEnCentieme,
                                             bool AFormatCentieme) {
  const Integer centiemes = ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree);
  return HeureEnChaine(centiemes, AFormatCentieme, true);
}

Integer TCustomTime::StringToMinute(const String& AChaine) {
  return static_cast<Integer>(
      LireDeuxParties(AChaine, {Times::CarHeures, Times::SeparateurHeureEtranger()}, 60));
}

Integer TCustomTime::StringToCentihour(const String& AChaine) {
  return static_cast<Integer>(LireDeuxParties(AChaine, {Times::CarCentiemes}, 100));
}

String TCustomTime::MinuteToString(Integer AMinutes) {
  const UInt64 m = Magnitude(AMinutes);
  String r = UIntToStr(m / 60);
  r += Times::CarHeures;
  r += DeuxChiffresTimes(m % 60);
  return AMinutes < 0 ? u"-" + r : r;
}

String TCustomTime::CentihourToString(Integer ACentihours, bool Minimiser) {
  const UInt64 c = Magnitude(ACentihours);
  String r = UIntToStr(c / 100);
  const UInt64 centiemes = c % 100;
  if (!Minimiser) {
    r += Times::CarCentiemes;
    r += DeuxChiffresTimes(centiemes);
  } else if (centiemes % 10 == 0 && centiemes != 0) {
    r += Times::CarCentiemes;
    r += UIntToStr(centiemes / 10);
  } else if (centiemes != 0) {
    r += Times::CarCentiemes;
    r += DeuxChiffresTimes(centiemes);
  }
  return ACentihours < 0 ? u"-" + r : r;
}

Integer TCustomTime::CentihourToMinute(Integer ACentihours) {
  const UInt64 c = Magnitude(ACentihours);
  const Int64 m = Int64(c / 100 * 60 + (c % 100 * 60 + 50) / 100);
  return static_cast<Integer>(ACentihours < 0 ? -m : m);
}

Integer TCustomTime::MinuteToCentihour(Integer AMinutes) {
  const UInt64 m = Magnitude(AMinutes);
  const Int64 c = Int64(m / 60 * 100 + (m % 60 * 100 + 30) / 60);
  return static_cast<Integer>(AMinutes < 0 ? -c : c);
}

Double TCustomTime::MinuteToHour(Integer AMinutes) { return MinuteToCentihour(AMinutes) / 100.0; }

Int64 TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2) {
  return DifferenceDateTimeMS(D1, D2) / 60000;
}

Int64 TCustomTime::DifferenceDateTimeMS(TDateTime D1, TDateTime D2) {
  const Double ecart = std::fabs(D1.Valeur - D2.Valeur);
  // Beyond 1e8 days the count no longer fits; no date of the calendar is that far apart.
  if (!std::isfinite(ecart) || ecart > 1e8) return 0;
  return std::llround(ecart * MSecsPerDay);
}

bool TCustomTime::ValideTime(String& AChaine, Char AAbreviationHeure) {
  if (AChaine.size() != 5) return false;
  String s = AChaine;
  if (UpperCase(String(1, s[2])) != UpperCase(String(1, AAbreviationHeure))) return false;
  if (s[0] == u' ' && s[1] == u' ' && s[3] == u' ' && s[4] == u' ') return false;
  if (EstChiffre(s[0]) && s[1] == u' ') {
    s[1] = s[0];
    s[0] = u' ';
  }
  // Hour places hold digits or spaces only.
  if (!(EstChiffre(s[0]) || s[0] == u' ') || !(EstChiffre(s[1]) || s[1] == u' ')) return false;
  if (!((s[0] >= u'0' && s[0] <= u'2') || s[0] == u' ') && s[1] != u'0') return false;
  for (const std::size_t i : {1u, 3u, 4u})
    if (s[i] == u' ') s[i] = u'0';
  if (s[0] == u'2' && s[1] > u'3') return false;
  if (s[3] < u'0' || s[3] > u'5' || !EstChiffre(s[4])) return false;
  AChaine = s;
  return true;
}

bool TCustomTime::ValideTime(String& AChaine) { return ValideTime(AChaine, Times::CarHeures); }

bool TCustomTime::EmptyTime(String& Chaine) {
  if (Chaine.size() < 5) return false;
  if (Chaine[0] != u' ' || Chaine[1] != u' ' || Chaine[3] != u' ' || Chaine[4] != u' ')
    return false;
  Chaine.clear();
  return true;
}

TDateTime TCustomTime::EncoderHeures(Integer AHeures, Integer AMinutes) {
  if (AHeures > 23) return TDateTime(1.0);
  return EncodeTime(static_cast<Word>(AHeures), static_cast<Word>(AMinutes), 0, 0);
}

Integer TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  Word h, m, s, ms;
  DecodeTime(ADateTime, h, m, s, ms);
  return h * 60 + m;
}

TDateTime TCustomTime::MinutesEnDateTime(Integer AMinutes) {
  return EncoderHeures(AMinutes / 60, AMinutes % 60);
}

namespace Times {

Char SeparateurHeureEtranger() { return CarHeures == u'h' ? u'.' : u'h'; }

TDateTime TUtilitaireDate::DateTimeExecution(TDateTime AHeure) {
  return std::isinf(AHeure.Valeur) ? Now() : AHeure;
}

void Initialiser() {
  CarHeures = u'h';
  CarCentiemes = TFormatSettings::Courant().DecimalSeparator;
  ChaineMinutes = u"mn";
  CarSecondes = u's';
}

}  // namespace Times

}  // namespace ql
