#include "platform/rtl/ConversionInterface.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace ql::detail {

// A dynamic_cast from an IInterface sub-object depends only on that sub-object's virtual table
// (the offset to the whole object and its type are read from it), so its answer, as an offset
// from the sub-object, holds for every object with the same table pointer. Objects under
// construction or destruction have tables of their own (construction tables), so they get
// their own answers, as dynamic_cast gives them. The table pointer is the first word of a
// polymorphic sub-object in the C++ ABI that g++ and clang follow on Linux. Each thread keeps
// its own small cache: no lock on the path. A GUID without registered caster is not
// remembered (its interface may be registered later).
void* ConvertirInterface(IInterface* p, const TGUID& iid) {
  if (!p) return nullptr;
  if (iid == IInterface::IID) return p;
  const void* table;
  std::memcpy(&table, static_cast<const void*>(p), sizeof table);
  struct Entree {
    const void* Table = nullptr;
    TGUID Iid;
    std::intptr_t Decalage = 0;
    bool Trouve = false;
  };
  constexpr unsigned BitsCache = 9;
  thread_local std::array<Entree, std::size_t(1) << BitsCache> cache{};
  std::uint64_t motIid;
  std::memcpy(&motIid, &iid, sizeof motIid);
  const std::uint64_t cle =
      (std::uint64_t(reinterpret_cast<std::uintptr_t>(table)) >> 3) ^ motIid ^ (motIid >> 31);
  Entree& e = cache[std::size_t((cle * 0x9E3779B97F4A7C15ull) >> (64 - BitsCache))];
  const auto adresse = reinterpret_cast<std::intptr_t>(p);
  if (e.Table == table && e.Iid == iid)
    return e.Trouve ? reinterpret_cast<void*>(adresse + e.Decalage) : nullptr;
  const CasteurInterface casteur = CasteurDe(iid);
  if (!casteur) return nullptr;
  void* r = casteur(p);
  e.Table = table;
  e.Iid = iid;
  e.Trouve = r != nullptr;
  e.Decalage = r ? reinterpret_cast<std::intptr_t>(r) - adresse : 0;
  return r;
}

}  // namespace ql::detail
