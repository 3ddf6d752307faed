#include "foundation/values/HttpChaine.h"

#include <algorithm>
#include <utility>

#include "foundation/values/Domaine.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

constexpr Integer NombreSemaines = 52;
constexpr Integer DernierElementEnsemble = 87;

String Nom(std::string_view nomRtti) { return Utf8ToString(nomRtti); }

template <typename E>
String NomValeur(E valeur) {
  return Nom(TypeInfoTrait<E>::Noms[static_cast<std::size_t>(valeur)]);
}

// Reals exchanged with the web services always use a comma, whatever the user's settings.
const TFormatSettings& ReglagesVirgule() {
  static const TFormatSettings reglages = [] {
    TFormatSettings r = TFormatSettings::Invariant();
    r.DecimalSeparator = u',';
    return r;
  }();
  return reglages;
}

String CompleterZeros(String chiffres, Integer taille) {
  if (static_cast<Integer>(chiffres.size()) < taille)
    chiffres.insert(0, static_cast<std::size_t>(taille) - chiffres.size(), u'0');
  return chiffres;
}

// Hours, minutes and seconds each while text remains; false when one is not a number.
bool LireHeure(String texte, Cardinal (&parties)[3]) {
  for (Cardinal& partie : parties) {
    if (texte.empty()) break;
    if (!_THttpChaine::DecoderCardinal(texte, u":", partie)) return false;
  }
  return true;
}

}  // namespace

String _THttpChaine::DecodageInformation(String& ATexteADecoder, StringView ASeparateur) {
  const std::size_t p = ASeparateur.empty() ? String::npos : ATexteADecoder.find(ASeparateur);
  if (p == String::npos) return std::exchange(ATexteADecoder, String());
  String champ = ATexteADecoder.substr(0, p);
  ATexteADecoder.erase(0, p + ASeparateur.size());
  return champ;
}

bool _THttpChaine::DecoderString(String& ATexteADecoder, StringView ASeparateur,
                                 String& AString) {
  try {
    AString = DecodageInformation(ATexteADecoder, ASeparateur);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool _THttpChaine::DecoderInteger(String& ATexteADecoder, StringView ASeparateur,
                                  Integer& AInteger) {
  const String champ = DecodageInformation(ATexteADecoder, ASeparateur);
  Integer valeur = 0;
  if (!TryStrToInt(champ, valeur)) return false;
  AInteger = valeur;
  return true;
}

bool _THttpChaine::DecoderCardinal(String& ATexteADecoder, StringView ASeparateur,
                                   Cardinal& ACardinal) {
  Integer valeur = 0;
  if (!DecoderInteger(ATexteADecoder, ASeparateur, valeur) || valeur < 0) return false;
  ACardinal = static_cast<Cardinal>(valeur);
  return true;
}

bool _THttpChaine::StringToBoolean(StringView AValeur) {
  return AValeur == u"1" || UpperCase(AValeur) == u"TRUE";
}

String _THttpChaine::BooleanToString(bool AValeur) { return AValeur ? u"true" : u"false"; }

String _THttpChaine::TypeEnsembleToString(const TypeEnsemble& AEnsemble, Integer ACount) {
  String r;
  for (Integer k = 1; k <= ACount; ++k)
    r.push_back(k <= DernierElementEnsemble && AEnsemble.Contains(static_cast<Byte>(k)) ? u'1'
                                                                                        : u'0');
  return r;
}

void _THttpChaine::StringToTypeEnsemble(StringView AValeur, Integer ALongueur,
                                        TypeEnsemble& AEnsemble) {
  AEnsemble = TypeEnsemble();
  const Integer n = std::min({ALongueur, static_cast<Integer>(AValeur.size()),
                              DernierElementEnsemble});
  for (Integer k = 1; k <= n; ++k)
    if (AValeur[static_cast<std::size_t>(k - 1)] == u'1') AEnsemble.Include(static_cast<Byte>(k));
}

String _THttpChaine::TypeDomaineToString(const TypeDomaine& ADomaine) {
  String r;
  for (Integer k = 1; k <= NombreSemaines; ++k) r.push_back(ADomaine.Contient(k) ? u'1' : u'0');
  return r;
}

void _THttpChaine::StringToTypeDomaine(StringView AValeur, TypeDomaine& ADomaine) {
  ADomaine = TypeDomaine();
  const Integer n = std::min(NombreSemaines, static_cast<Integer>(AValeur.size()));
  for (Integer k = 1; k <= n; ++k)
    if (AValeur[static_cast<std::size_t>(k - 1)] == u'1') ADomaine.Inclure(k);
}

String _THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& ADomaine) {
  return ADomaine.ToString();
}

void _THttpChaine::StringCourteToTypeDomaine(StringView AValeur, TypeDomaine& ADomaine) {
  TypeDomaine lu;
  ADomaine = lu.DepuisChaine(AValeur) ? lu : TypeDomaine();
}

String _THttpChaine::TColorToString(TColor ACouleur) {
  const auto c = static_cast<Cardinal>(ACouleur);
  return u"#" + IntToHex(c & 0xFF, 2) + IntToHex((c >> 8) & 0xFF, 2) +
         IntToHex((c >> 16) & 0xFF, 2);
}

TColor _THttpChaine::StringToTColor(StringView ACouleur) {
  if (ACouleur.starts_with(u'#')) ACouleur.remove_prefix(1);
  const auto rvb = static_cast<Cardinal>(StrToInt(u"$" + String(ACouleur)));
  const Cardinal rouge = (rvb >> 16) & 0xFF;
  const Cardinal vert = (rvb >> 8) & 0xFF;
  const Cardinal bleu = rvb & 0xFF;
  return static_cast<TColor>(rouge | vert << 8 | bleu << 16);
}

Cardinal _THttpChaine::StringToCardinal(StringView AValeur) {
  Int64 v = 0;
  if (!TryStrToInt64(AValeur, v) || v < 0) return 0;
  return static_cast<Cardinal>(v);
}

Integer _THttpChaine::StringToInteger(StringView AValeur) {
  Int64 v = 0;
  if (!TryStrToInt64(AValeur, v)) return 0;
  return static_cast<Integer>(static_cast<Cardinal>(v));
}

String _THttpChaine::CardinalToString(Cardinal AValeur, Integer ATaille) {
  return CompleterZeros(UIntToStr(AValeur), ATaille);
}

String _THttpChaine::IntegerToString(Integer AValeur, Integer ATaille) {
  if (AValeur >= 0) return CompleterZeros(IntToStr(AValeur), ATaille);
  return u"-" + CompleterZeros(IntToStr(-static_cast<Int64>(AValeur)), ATaille - 1);
}

String _THttpChaine::TDateTimeToString(bool AAvecHeure, TDateTime ADate) {
  Word annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  String r = IntegerToString(jour, 2) + u"/" + IntegerToString(mois, 2) + u"/" +
             IntegerToString(annee, 2);
  if (AAvecHeure) {
    Word heure = 0, minute = 0, seconde = 0, milli = 0;
    DecodeTime(ADate, heure, minute, seconde, milli);
    if (heure != 0 || minute != 0 || seconde != 0)
      r += u" " + IntegerToString(heure, 2) + u":" + IntegerToString(minute, 2) + u":" +
           IntegerToString(seconde, 2);
  }
  return r;
}

TDateTime _THttpChaine::StringToTDateTime(StringView ADate, bool AAvecHeure) {
  if (ADate.empty()) return TDateTime();
  try {
    String partieHeure(ADate);
    String partieDate = DecodageInformation(partieHeure, u" ");
    const String separateur(1, TFormatSettings::Courant().DateSeparator);
    partieDate = StringReplace(partieDate, u".", separateur, ReplaceFlags::All);
    partieDate = StringReplace(partieDate, u"/", separateur, ReplaceFlags::All);

    Cardinal jour = 0, mois = 0, annee = 0;
    if (!DecoderCardinal(partieDate, separateur, jour) ||
        !DecoderCardinal(partieDate, separateur, mois) ||
        !DecoderCardinal(partieDate, separateur, annee))
      return TDateTime();
    Cardinal heure[3] = {0, 0, 0};
    if (AAvecHeure && !LireHeure(partieHeure, heure)) return TDateTime();

    for (const Cardinal partie : {jour, mois, annee, heure[0], heure[1], heure[2]})
      if (partie > 0xFFFF) return TDateTime();
    TDateTime resultat;
    if (!TryEncodeDateTime(Word(annee), Word(mois), Word(jour), Word(heure[0]), Word(heure[1]),
                           Word(heure[2]), 0, resultat))
      return TDateTime();
    return resultat;
  } catch (const std::exception&) {
    return TDateTime();
  }
}

TAlignment _THttpChaine::StringToTAlignment(StringView AValeur) {
  if (AValeur == u"taCenter") return TAlignment::taCenter;
  if (AValeur == u"taRightJustify") return TAlignment::taRightJustify;
  return TAlignment::taLeftJustify;
}

String _THttpChaine::TAlignmentToString(TAlignment AValeur) { return NomValeur(AValeur); }

TFontStyles _THttpChaine::StringToTFontStyles(StringView AValeur) {
  TFontStyles r;
  for (const TFontStyle style : {TFontStyle::fsBold, TFontStyle::fsItalic,
                                 TFontStyle::fsUnderline, TFontStyle::fsStrikeOut})
    if (AValeur.find(NomValeur(style)) != StringView::npos) r.Include(style);
  return r;
}

String _THttpChaine::TFontStylesToString(const TFontStyles& AValeur) {
  String r;
  AValeur.PourChaque([&r](TFontStyle style) { r += NomValeur(style); });
  return r;
}

String _THttpChaine::TypeChampsDeBitsToString(const std::vector<bool>& AValeur) {
  String r;
  r.reserve(AValeur.size());
  for (const bool bit : AValeur) r.push_back(bit ? u'1' : u'0');
  return r;
}

Double _THttpChaine::StringToDouble(StringView AValeur) {
  Extended v = 0;
  return TryStrToFloat(AValeur, v, ReglagesVirgule()) ? static_cast<Double>(v) : 0.0;
}

String _THttpChaine::DoubleToString(Double AValeur) {
  return FloatToStr(AValeur, ReglagesVirgule());
}

String _THttpChaine::SetOfToString(const void* AValeur, PTypeInfo APtrTypeInfo) {
  if (!AValeur || !APtrTypeInfo || APtrTypeInfo->Kind != TTypeKind::tkSet ||
      APtrTypeInfo->Size < 1 || APtrTypeInfo->Size > 4)
    return String();
  const auto* octets = static_cast<const Byte*>(AValeur);
  Cardinal v = 0;
  for (Integer i = APtrTypeInfo->Size - 1; i >= 0; --i) v = v << 8 | octets[i];
  return UIntToStr(v);
}

String _THttpChaine::FormaterNombre(StringView AChaine) {
  String r(AChaine);
  const Char separateur = TFormatSettings::Courant().DecimalSeparator;
  for (Char& c : r)
    if (c == u'.' || c == u',') c = separateur;
  return r;
}

}  // namespace ql
