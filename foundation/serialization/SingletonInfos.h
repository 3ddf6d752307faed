// A process-wide cache from type information to a facet of the type (comparer, serialiser, text
// form). Derived supplies the class-level computation:
//   static T CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
// Entries put in at start-up take precedence, since only absent keys are computed. No lock:
// the registries serve the one user-interface thread.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/rtl/TypeInfo.h"

namespace ql {

template <typename T, typename Derived>
class TSingletonInfosGlobales : public TObject {
 public:
  TSingletonInfosGlobales() = delete;

  // The cached entry, or the computed one, stored even when null. Before the registry exists
  // (its unit not started) or after it is freed, the entry is computed and not kept.
  static T GetInfo(PTypeInfo ATypeInfo, Integer ASize) {
    auto& d = Dictionnaire();
    if (!d) return Derived::CalculerInfo(ATypeInfo, ASize);
    const auto it = d->find(ATypeInfo);
    if (it != d->end()) return it->second;
    const T r = Derived::CalculerInfo(ATypeInfo, ASize);
    d->emplace(ATypeInfo, r);
    return r;
  }

  // Start-up: creates the empty registry (kept when it exists).
  static void CreerRegistre() {
    if (!Dictionnaire()) Dictionnaire() = std::make_unique<std::unordered_map<PTypeInfo, T>>();
  }
  static void LibererRegistre() { Dictionnaire().reset(); }
  static bool RegistreCree() { return Dictionnaire() != nullptr; }
  // Enters or replaces the facet of a type; nothing before the registry exists.
  static void DefinirInfo(PTypeInfo ATypeInfo, T AInfo) {
    if (auto& d = Dictionnaire()) (*d)[ATypeInfo] = AInfo;
  }

 private:
  static std::unique_ptr<std::unordered_map<PTypeInfo, T>>& Dictionnaire() {
    static std::unique_ptr<std::unordered_map<PTypeInfo, T>> d;
    return d;
  }
};

}  // namespace ql
