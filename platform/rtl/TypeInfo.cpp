#include "platform/rtl/TypeInfo.h"

#include <cstring>
#include <map>
#include <mutex>

#include "platform/rtl/SysUtils.h"

namespace ql {

std::string_view NomTypeKind(TTypeKind k) {
  static constexpr std::string_view noms[] = {
      "tkUnknown", "tkInteger", "tkChar",      "tkEnumeration", "tkFloat",   "tkString",
      "tkSet",     "tkClass",   "tkMethod",    "tkWChar",       "tkLString", "tkWString",
      "tkVariant", "tkArray",   "tkRecord",    "tkInterface",   "tkInt64",   "tkDynArray",
      "tkUString", "tkClassRef", "tkPointer",  "tkProcedure",   "tkMRecord"};
  const auto i = static_cast<std::size_t>(k);
  return i < std::size(noms) ? noms[i] : "tkUnknown";
}

namespace {
struct TableAttributs {
  std::mutex Verrou;
  std::map<PTypeInfo, std::vector<const TCustomAttribute*>> ParType;
};
TableAttributs& Attributs() {
  static TableAttributs t;
  return t;
}
}  // namespace

void AttribuerType(PTypeInfo type, const TCustomAttribute* attribut) {
  auto& t = Attributs();
  std::lock_guard lock(t.Verrou);
  t.ParType[type].push_back(attribut);
}

std::span<const TCustomAttribute* const> TTypeInfo::Attributs() const {
  auto& t = ql::Attributs();
  std::lock_guard lock(t.Verrou);
  const auto it = t.ParType.find(this);
  if (it == t.ParType.end()) return {};
  return it->second;
}

bool ValeursEgales(const void* a, const void* b, PTypeInfo type) {
  if (!type) return true;
  const auto* pa = static_cast<const Byte*>(a);
  const auto* pb = static_cast<const Byte*>(b);
  switch (type->Kind) {
    case TTypeKind::tkRecord:
    case TTypeKind::tkMRecord:
      if (type->Fields.empty()) break;
      for (const TFieldInfo& f : type->Fields)
        if (!ValeursEgales(pa + f.Offset, pb + f.Offset, f.Type)) return false;
      return true;
    case TTypeKind::tkArray:
      if (type->ElemCount <= 0 || !type->ElemType) break;
      for (Integer i = 0, pas = type->Size / type->ElemCount; i < type->ElemCount; ++i)
        if (!ValeursEgales(pa + i * pas, pb + i * pas, type->ElemType)) return false;
      return true;
    case TTypeKind::tkUString:
      return *static_cast<const String*>(a) == *static_cast<const String*>(b);
    default:
      if (type->Egal) return type->Egal(a, b);
      break;
  }
  return std::memcmp(a, b, static_cast<std::size_t>(type->Size)) == 0;
}

namespace {

Int64 LireOrdinal(const void* p, TOrdType ot) {
  switch (ot) {
    case TOrdType::otSByte: { ShortInt v; std::memcpy(&v, p, 1); return v; }
    case TOrdType::otUByte: { Byte v; std::memcpy(&v, p, 1); return v; }
    case TOrdType::otSWord: { SmallInt v; std::memcpy(&v, p, 2); return v; }
    case TOrdType::otUWord: { Word v; std::memcpy(&v, p, 2); return v; }
    case TOrdType::otSLong: { Integer v; std::memcpy(&v, p, 4); return v; }
    case TOrdType::otULong: { Cardinal v; std::memcpy(&v, p, 4); return v; }
  }
  return 0;
}

String TexteOrdinal(Int64 v, PTypeInfo type) {
  if (type && !type->EnumNames.empty() && v >= type->MinValue && v <= type->MaxValue) {
    const auto i = static_cast<std::size_t>(v - type->MinValue);
    if (i < type->EnumNames.size()) return Utf8ToString(type->EnumNames[i]);
  }
  return IntToStr(v);
}

String TexteEnsemble(const Byte* octets, PTypeInfo type) {
  String r = u"[";
  const Int64 base = type->MinValue & ~Int64(7);
  bool premier = true;
  for (Int64 o = type->MinValue; o <= type->MaxValue; ++o) {
    const Int64 bit = o - base;
    if (bit / 8 >= type->Size || !(octets[bit / 8] & (1u << (bit % 8)))) continue;
    if (!premier) r += u',';
    premier = false;
    r += TexteOrdinal(o, type->ElemType);
  }
  return r + u"]";
}

}  // namespace

String TexteValeur(const void* valeur, PTypeInfo type) {
  if (!type) return u"(unknown)";
  switch (type->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkEnumeration:
      return TexteOrdinal(LireOrdinal(valeur, type->OrdType), type);
    case TTypeKind::tkInt64:
      if (type->MinValue == 0 && type->MaxValue == -1) {
        UInt64 v;
        std::memcpy(&v, valeur, sizeof v);
        return UIntToStr(v);
      } else {
        Int64 v;
        std::memcpy(&v, valeur, sizeof v);
        return IntToStr(v);
      }
    case TTypeKind::tkChar:
      return CodePageToString(std::string_view(static_cast<const char*>(valeur), 1),
                              CodePage::Windows1252);
    case TTypeKind::tkWChar: {
      Char c;
      std::memcpy(&c, valeur, sizeof c);
      return String(1, c);
    }
    case TTypeKind::tkFloat:
      switch (type->FloatType) {
        case TFloatType::ftSingle: {
          Single v;
          std::memcpy(&v, valeur, sizeof v);
          return FloatToStr(v);
        }
        case TFloatType::ftDouble: {
          Double v;
          std::memcpy(&v, valeur, sizeof v);
          if (type == TypeInfoOf<TDateTime>()) return DateTimeToStr(TDateTime(v));
          return FloatToStr(v);
        }
        case TFloatType::ftExtended:
          return FloatToStr(*static_cast<const Extended*>(valeur));
        default:
          return u"(unknown)";
      }
    case TTypeKind::tkSet:
      return TexteEnsemble(static_cast<const Byte*>(valeur), type);
    case TTypeKind::tkUString:
      return *static_cast<const String*>(valeur);
    case TTypeKind::tkClassRef: {
      const TClass c = *static_cast<const TClass*>(valeur);
      return c ? c->ClassName() : String(u"nil");
    }
    case TTypeKind::tkRecord:
    case TTypeKind::tkMRecord:
      return u"(record)";
    case TTypeKind::tkArray:
      return u"(array)";
    case TTypeKind::tkDynArray:
      return u"(dynamic array)";
    case TTypeKind::tkClass:
      return u"(object)";
    case TTypeKind::tkInterface:
      return u"(interface)";
    default:
      return u"(unknown)";
  }
}

PTypeInfo TypeInfoTrait<TGUID>::Get() {
  static const TFieldInfo champs[] = {
      {"D1", offsetof(TGUID, D1), TypeInfoOf<Cardinal>()},
      {"D2", offsetof(TGUID, D2), TypeInfoOf<Word>()},
      {"D3", offsetof(TGUID, D3), TypeInfoOf<Word>()},
      {"D4", offsetof(TGUID, D4), TypeInfoOf<std::array<Byte, 8>>()},
  };
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkRecord;
    t.Name = "TGUID";
    t.Size = sizeof(TGUID);
    t.Fields = champs;
    detail::RemplirGestion<TGUID>(t);
    return t;
  }();
  return &info;
}

}  // namespace ql
