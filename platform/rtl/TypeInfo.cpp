#include "platform/rtl/TypeInfo.h"

#include <map>
#include <mutex>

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
