#include "platform/rtl/Interface.h"

#include <mutex>
#include <unordered_map>

namespace ql {
namespace detail {
namespace {
struct TableCasteurs {
  std::mutex Verrou;
  std::unordered_map<TGUID, CasteurInterface> Casteurs;
};
TableCasteurs& Table() {
  static TableCasteurs t;
  return t;
}
}  // namespace

void InscrireInterface(const TGUID& iid, CasteurInterface casteur) {
  auto& t = Table();
  std::lock_guard lock(t.Verrou);
  t.Casteurs.emplace(iid, casteur);
}

CasteurInterface CasteurDe(const TGUID& iid) {
  if (iid == IInterface::IID) return +[](IInterface* p) -> void* { return p; };
  auto& t = Table();
  std::lock_guard lock(t.Verrou);
  auto it = t.Casteurs.find(iid);
  return it == t.Casteurs.end() ? nullptr : it->second;
}
}  // namespace detail

bool MemeObjet(IInterface* a, IInterface* b) {
  if (!a || !b) return a == b;
  IPtr<IInterface> ia, ib;
  a->QueryInterface(IInterface::IID, ia.Sortie());
  b->QueryInterface(IInterface::IID, ib.Sortie());
  return ia.get() == ib.get();
}

}  // namespace ql
