#include "foundation/serialization/BaseSerializer.h"

#include <cstring>

#include "foundation/serialization/Formatter.h"

namespace ql {

namespace {

// Writes the value at AContenu with `ecrire`, or reads it there with `lire`.
template <typename T, typename E, typename L>
Integer Transferer(Boolean AMode, void* AContenu, IFormatterTypesSimples& f, E ecrire, L lire) {
  T* valeur = static_cast<T*>(AContenu);
  return AMode ? (f.*lire)(*valeur) : (f.*ecrire)(*valeur);
}

using F = IFormatterTypesSimples;

}  // namespace

Integer TBaseSerialiseur::SerialiserBool(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<ByteBool>(AMode, AContenu, AFormatter, &F::EcrireBoolean, &F::LireBoolean);
}
Integer TBaseSerialiseur::SerialiserChar(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Char>(AMode, AContenu, AFormatter, &F::EcrireChar, &F::LireChar);
}
Integer TBaseSerialiseur::SerialiserShortInt(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<ShortInt>(AMode, AContenu, AFormatter, &F::EcrireShortInt, &F::LireShortInt);
}
Integer TBaseSerialiseur::SerialiserSmallInt(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<SmallInt>(AMode, AContenu, AFormatter, &F::EcrireSmallInt, &F::LireSmallInt);
}
Integer TBaseSerialiseur::SerialiserLongInt(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Integer>(AMode, AContenu, AFormatter, &F::EcrireLongInt, &F::LireLongInt);
}
Integer TBaseSerialiseur::SerialiserInt64(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Int64>(AMode, AContenu, AFormatter, &F::EcrireInt64, &F::LireInt64);
}
Integer TBaseSerialiseur::SerialiserInteger(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Integer>(AMode, AContenu, AFormatter, &F::EcrireInteger, &F::LireInteger);
}
Integer TBaseSerialiseur::SerialiserByte(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Byte>(AMode, AContenu, AFormatter, &F::EcrireByte, &F::LireByte);
}
Integer TBaseSerialiseur::SerialiserWord(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Word>(AMode, AContenu, AFormatter, &F::EcrireWord, &F::LireWord);
}
Integer TBaseSerialiseur::SerialiserLongWord(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Cardinal>(AMode, AContenu, AFormatter, &F::EcrireLongWord, &F::LireLongWord);
}
Integer TBaseSerialiseur::SerialiserCardinal(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Cardinal>(AMode, AContenu, AFormatter, &F::EcrireCardinal, &F::LireCardinal);
}
Integer TBaseSerialiseur::SerialiserSingle(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Single>(AMode, AContenu, AFormatter, &F::EcrireSingle, &F::LireSingle);
}
Integer TBaseSerialiseur::SerialiserDouble(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Double>(AMode, AContenu, AFormatter, &F::EcrireDouble, &F::LireDouble);
}
Integer TBaseSerialiseur::SerialiserExtended(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Extended>(AMode, AContenu, AFormatter, &F::EcrireExtended, &F::LireExtended);
}
Integer TBaseSerialiseur::SerialiserReal(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<Double>(AMode, AContenu, AFormatter, &F::EcrireReal, &F::LireReal);
}
Integer TBaseSerialiseur::SerialiserTDateTime(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<TDateTime>(AMode, AContenu, AFormatter, &F::EcrireDateTime, &F::LireDateTime);
}
Integer TBaseSerialiseur::SerialiserString(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  auto* s = static_cast<String*>(AContenu);
  if (!AMode) return AFormatter.EcrireString(*s);
  s->clear();
  return AFormatter.LireString(*s);
}
Integer TBaseSerialiseur::SerialiserTClass(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  auto* c = static_cast<TClass*>(AContenu);
  return AMode ? AFormatter.LireClasse(*c) : AFormatter.EcrireClasse(*c);
}
Integer TBaseSerialiseur::SerialiserGUID(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter) {
  return Transferer<TGUID>(AMode, AContenu, AFormatter, &F::EcrireGUID, &F::LireGUID);
}

Integer TBaseSerialiseur::SerialiserShortString(Boolean AMode, void* AContenu,
                                                IFormatterTypesSimples& AFormatter) {
  auto* octets = static_cast<Byte*>(AContenu);
  if (!AMode) {
    const std::string_view ansi(reinterpret_cast<const char*>(octets + 1), octets[0]);
    return AFormatter.EcrireString(CodePageToString(ansi, CodePage::Windows1252));
  }
  String s;
  const Integer r = AFormatter.LireString(s);
  if (s.size() > 255) s.resize(255);
  std::string ansi = StringToCodePage(s, CodePage::Windows1252);
  if (ansi.size() > 255) ansi.resize(255);
  octets[0] = static_cast<Byte>(ansi.size());
  std::memcpy(octets + 1, ansi.data(), ansi.size());
  return r;
}

TClassSerializerDecl TSerializerDecl::ClassInfo() {
  // GetSerialiseur is abstract here: a declaration class must supply it.
  static const TSerializerDeclInfo info{
      {"TSerializerDecl", TBaseSerialiseur::ClassInfo(), nullptr}, nullptr};
  return &info;
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(PTypeInfo ATypeInfo, Integer ASize) {
  if (!ATypeInfo) return nullptr;
  if (const auto* a = ATypeInfo->Attribut<DefaultSerializer>()) return a->FSerialiseur_;
  switch (ATypeInfo->Kind) {
    // By width: a 1- or 2-byte integer must not be written or read as 4 bytes.
    case TTypeKind::tkInteger:
      switch (ASize) {
        case 1:
          return ATypeInfo->OrdType == TOrdType::otSByte ? &TBaseSerialiseur::SerialiserShortInt
                                                         : &TBaseSerialiseur::SerialiserByte;
        case 2:
          return ATypeInfo->OrdType == TOrdType::otSWord ? &TBaseSerialiseur::SerialiserSmallInt
                                                         : &TBaseSerialiseur::SerialiserWord;
        case 4:
          return &TBaseSerialiseur::SerialiserInteger;
        default:
          return nullptr;
      }
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
      switch (ASize) {
        case 1: return &TBaseSerialiseur::SerialiserByte;
        case 2: return &TBaseSerialiseur::SerialiserChar;
        default: return nullptr;
      }
    case TTypeKind::tkFloat:
      switch (ATypeInfo->FloatType) {
        case TFloatType::ftSingle: return &TBaseSerialiseur::SerialiserSingle;
        case TFloatType::ftDouble: return &TBaseSerialiseur::SerialiserReal;
        case TFloatType::ftExtended: return &TBaseSerialiseur::SerialiserExtended;
        default: return nullptr;
      }
    // Read back up to 255 characters: only a full ShortString has room for them.
    case TTypeKind::tkString:
      return ASize == 256 ? &TBaseSerialiseur::SerialiserShortString : nullptr;
    case TTypeKind::tkUString:
      return &TBaseSerialiseur::SerialiserString;
    default:
      return nullptr;
  }
}

namespace BaseSerializer {

TSerialiseur_ GetSerialiseurType(PTypeInfo ATypeInfo, Integer ASize) {
  return TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize);
}

void Initialiser() {
  using R = TInfosGlobalesSerialiseurs;
  R::CreerRegistre();
  R::DefinirInfo(TypeInfoOf<Cardinal>(), &TBaseSerialiseur::SerialiserCardinal);
  R::DefinirInfo(TypeInfoOf<TDateTime>(), &TBaseSerialiseur::SerialiserTDateTime);
  // The stored Boolean is ByteBool (SerialiserBool moves its byte as it is); a bool could not
  // hold a stored byte other than 0 and 1.
  R::DefinirInfo(TypeInfoOf<ByteBool>(), &TBaseSerialiseur::SerialiserBool);
  R::DefinirInfo(TypeInfoOf<Integer>(), &TBaseSerialiseur::SerialiserInteger);
  R::DefinirInfo(TypeInfoOf<Double>(), &TBaseSerialiseur::SerialiserReal);
  R::DefinirInfo(TypeInfoOf<Word>(), &TBaseSerialiseur::SerialiserWord);
  R::DefinirInfo(TypeInfoOf<Char>(), &TBaseSerialiseur::SerialiserChar);
  R::DefinirInfo(TypeInfoOf<String>(), &TBaseSerialiseur::SerialiserString);
}

void Finaliser() { TInfosGlobalesSerialiseurs::LibererRegistre(); }

}  // namespace BaseSerializer

}  // namespace ql
