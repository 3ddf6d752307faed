#include "foundation/serialization/FormateurTexte.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {

constexpr StringView FormatDateHeure = u"yyyy'-'mm'-'dd'T'hh':'nn':'ss";

// A decimal text read into an integer type, which must hold it.
template <typename T>
T EntierLu(const String& texte) {
  const Int64 v = StrToInt64(texte);
  if (v < static_cast<Int64>(std::numeric_limits<T>::min()) ||
      v > static_cast<Int64>(std::numeric_limits<T>::max()))
    throw EConvertError(SDebordementEntier);
  return static_cast<T>(v);
}

bool EstChiffreFormateurTexte(Char c) { return c >= u'0' && c <= u'9'; }

// The next number of at most `chiffres` digits, after whatever is not a digit.
Word NombreSuivant(const String& texte, std::size_t& position, std::size_t chiffres) {
  while (position < texte.size() && !EstChiffreFormateurTexte(texte[position])) ++position;
  if (position >= texte.size()) throw Exception(u"Mauvais format");
  Word v = 0;
  for (std::size_t n = 0; n < chiffres && position < texte.size() && EstChiffreFormateurTexte(texte[position]);
       ++n, ++position)
    v = static_cast<Word>(v * 10 + (texte[position] - u'0'));
  return v;
}

Int64 OrdinalDe(const void* valeur, PTypeInfo type) {
  switch (type->OrdType) {
    case TOrdType::otSByte: { ShortInt v; std::memcpy(&v, valeur, 1); return v; }
    case TOrdType::otUByte: { Byte v; std::memcpy(&v, valeur, 1); return v; }
    case TOrdType::otSWord: { SmallInt v; std::memcpy(&v, valeur, 2); return v; }
    case TOrdType::otUWord: { Word v; std::memcpy(&v, valeur, 2); return v; }
    case TOrdType::otSLong: { Integer v; std::memcpy(&v, valeur, 4); return v; }
    case TOrdType::otULong: { Cardinal v; std::memcpy(&v, valeur, 4); return v; }
  }
  return 0;
}

void RangerOrdinal(void* valeur, PTypeInfo type, Int64 v) {
  switch (type->OrdType) {
    case TOrdType::otSByte:
    case TOrdType::otUByte: { const auto o = static_cast<Byte>(v); std::memcpy(valeur, &o, 1); return; }
    case TOrdType::otSWord:
    case TOrdType::otUWord: { const auto o = static_cast<Word>(v); std::memcpy(valeur, &o, 2); return; }
    case TOrdType::otSLong:
    case TOrdType::otULong: { const auto o = static_cast<Cardinal>(v); std::memcpy(valeur, &o, 4); return; }
  }
}

}  // namespace

// ---- TCustomFormateurTexte ----

TCustomFormateurTexte::TCustomFormateurTexte(const TEncoding* AEncodage, IInterface* AControleur,
                                             String APrefixe, bool APossedeFlux, TStream* AFlux,
                                             bool ALeverErreurs)
    : TCustomFormatter(AEncodage, ALeverErreurs, AFlux, APossedeFlux, AControleur),
      FFormatSettings(TFormatSettings::Invariant()),
      FPrefixe(std::move(APrefixe)) {}

Integer TCustomFormateurTexte::EcrireTexteBrut(const String& ATexte) {
  if (ATexte.empty()) return 0;
  TStream* flux = GetFlux();
  const std::string octets =
      GetEncoding()->GetBytes(flux->GetPosition() == 0 ? FPrefixe + ATexte : ATexte);
  const auto attendus = static_cast<Int64>(octets.size());
  if (flux->Write(octets.data(), attendus) < attendus) {
    if (GetLeverErreurs()) throw EWriteError(SErreurEcritureFlux);
    return -1;
  }
  return static_cast<Integer>(attendus);
}

Integer TCustomFormateurTexte::EcrireTexte(const String& ATexte) { return EcrireTexteBrut(ATexte); }

Integer TCustomFormateurTexte::LireTexte(String& ATexte) {
  ATexte.clear();
  return 0;
}

Integer TCustomFormateurTexte::EcrireBoolean(ByteBool AValeur) {
  return EcrireTexte(AValeur ? u"true" : u"false");
}

Integer TCustomFormateurTexte::LireBoolean(ByteBool& AValeur) {
  String texte;
  const Integer r = LireTexte(texte);
  if (texte == u"true")
    AValeur = true;
  else if (texte == u"false")
    AValeur = false;
  else
    throw EConvertError(Format(u"'%s' n'est pas une valeur booléenne", {texte}));
  return r;
}

Integer TCustomFormateurTexte::EcrireChar(Char AValeur) { return EcrireTexte(String(1, AValeur)); }

Integer TCustomFormateurTexte::LireChar(Char& AValeur) {
  String texte;
  const Integer r = LireTexte(texte);
  if (texte.size() != 1)
    throw EConvertError(
        Format(u"L'expression \"%s\" n'a pas le nombre de caractères attendu.", {texte}));
  AValeur = texte[0];
  return r;
}

#define QL_ENTIER_TEXTE(Nom, Type)                                  \
  Integer TCustomFormateurTexte::Ecrire##Nom(Type AValeur) {        \
    return EcrireTexte(IntToStr(static_cast<Int64>(AValeur)));      \
  }                                                                 \
  Integer TCustomFormateurTexte::Lire##Nom(Type& AValeur) {         \
    String texte;                                                   \
    const Integer r = LireTexte(texte);                             \
    AValeur = EntierLu<Type>(texte);                                \
    return r;                                                       \
  }
QL_ENTIER_TEXTE(ShortInt, ShortInt)
QL_ENTIER_TEXTE(SmallInt, SmallInt)
QL_ENTIER_TEXTE(LongInt, Integer)
QL_ENTIER_TEXTE(Int64, Int64)
QL_ENTIER_TEXTE(Byte, Byte)
QL_ENTIER_TEXTE(Word, Word)
QL_ENTIER_TEXTE(LongWord, Cardinal)
#undef QL_ENTIER_TEXTE

Integer TCustomFormateurTexte::EcrireSingle(Single AValeur) { return EcrireExtended(AValeur); }

Integer TCustomFormateurTexte::LireSingle(Single& AValeur) {
  Extended v = 0;
  const Integer r = LireExtended(v);
  if (r > 0) AValeur = static_cast<Single>(v);
  return r;
}

Integer TCustomFormateurTexte::EcrireDouble(Double AValeur) { return EcrireExtended(AValeur); }

Integer TCustomFormateurTexte::LireDouble(Double& AValeur) {
  Extended v = 0;
  const Integer r = LireExtended(v);
  if (r > 0) AValeur = static_cast<Double>(v);
  return r;
}

Integer TCustomFormateurTexte::EcrireExtended(Extended AValeur) {
  return EcrireTexte(FloatToStr(AValeur, FFormatSettings));
}

Integer TCustomFormateurTexte::LireExtended(Extended& AValeur) {
  String texte;
  const Integer r = LireTexte(texte);
  AValeur = StrToFloat(texte, FFormatSettings);
  return r;
}

Integer TCustomFormateurTexte::EcrireDateTime(TDateTime AValeur) {
  return EcrireTexte(FormatDateTime(FormatDateHeure, AValeur, FFormatSettings));
}

Integer TCustomFormateurTexte::LireDateTime(TDateTime& AValeur) {
  String texte;
  const Integer r = LireTexte(texte);
  std::size_t position = 0;
  const Word annee = NombreSuivant(texte, position, 4);
  const Word mois = NombreSuivant(texte, position, 2);
  const Word jour = NombreSuivant(texte, position, 2);
  const Word heure = NombreSuivant(texte, position, 2);
  const Word minute = NombreSuivant(texte, position, 2);
  const Word seconde = NombreSuivant(texte, position, 2);
  AValeur = EncodeDateTime(annee, mois, jour, heure, minute, seconde, 0);
  return r;
}

Integer TCustomFormateurTexte::EcrireString(const String& AValeur) { return EcrireTexte(AValeur); }

Integer TCustomFormateurTexte::LireString(String& AValeur) { return LireTexte(AValeur); }

Integer TCustomFormateurTexte::EcrireGUID(const TGUID& AValeur) {
  return EcrireTexte(GUIDToString(AValeur));
}

Integer TCustomFormateurTexte::LireGUID(TGUID& AValeur) {
  String texte;
  const Integer r = LireTexte(texte);
  AValeur = StringToGUID(texte);
  return r;
}

Integer TCustomFormateurTexte::EcrireValeur(const void* AValeur, PTypeInfo AType) {
  if (!AType || AType->Kind != TTypeKind::tkEnumeration)
    return TCustomFormatter::EcrireValeur(AValeur, AType);
  const Int64 v = OrdinalDe(AValeur, AType);
  const Int64 index = v - AType->MinValue;
  if (v < AType->MinValue || v > AType->MaxValue ||
      index >= static_cast<Int64>(AType->EnumNames.size()))
    throw ERangeError(SErreurEcritureFlux);
  return EcrireTexte(Utf8ToString(AType->EnumNames[static_cast<std::size_t>(index)]));
}

Integer TCustomFormateurTexte::LireValeur(void* AValeur, PTypeInfo AType) {
  if (!AType || AType->Kind != TTypeKind::tkEnumeration)
    return TCustomFormatter::LireValeur(AValeur, AType);
  String texte;
  const Integer r = LireTexte(texte);
  for (std::size_t i = 0; i < AType->EnumNames.size(); ++i) {
    if (SameText(Utf8ToString(AType->EnumNames[i]), texte)) {
      RangerOrdinal(AValeur, AType, AType->MinValue + static_cast<Int64>(i));
      return r;
    }
  }
  throw ERangeError(SErreurLectureFlux);
}

// ---- TFormateurTexte ----

TFormateurTexte::TFormateurTexte(const TEncoding* AEncodage, String AIndentation,
                                 String APrefixe, bool APossedeFlux, TStream* AFlux,
                                 bool ALeverErreurs)
    : TCustomFormateurTexte(AEncodage, nullptr, std::move(APrefixe), APossedeFlux, AFlux,
                            ALeverErreurs),
      FIndentation(std::move(AIndentation)) {}

Integer TFormateurTexte::EcrireTexte(const String& ATexte) {
  return EcrireTexteBrut(FIndentationCourante + ATexte + u"\r\n");
}

Integer TFormateurTexte::DebuterEcritureBloc(const String& ANom) {
  const Integer r = EcrireTexte(ANom);
  FIndentationCourante += FIndentation;
  return r;
}

Integer TFormateurTexte::DebuterLectureBloc(const String& ANom) {
  FIndentationCourante += FIndentation;
  return 0;
}

Integer TFormateurTexte::TerminerEcritureBloc() {
  RetirerIndentation();
  return 0;
}

Integer TFormateurTexte::TerminerLectureBloc() {
  RetirerIndentation();
  return 0;
}

void TFormateurTexte::RetirerIndentation() {
  FIndentationCourante.resize(FIndentationCourante.size() -
                              std::min(FIndentation.size(), FIndentationCourante.size()));
}

}  // namespace ql
