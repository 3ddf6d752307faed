#include "ui/vcl/RechercheComposants.h"

#include <algorithm>
#include <vector>

namespace ql::RechercheComposants {

namespace {
std::vector<TFindGlobalComponent>& Chercheurs() {
  static std::vector<TFindGlobalComponent> liste;
  return liste;
}
}  // namespace

void RegisterFindGlobalComponentProc(TFindGlobalComponent AProc) {
  auto& liste = Chercheurs();
  if (AProc && std::find(liste.begin(), liste.end(), AProc) == liste.end()) liste.push_back(AProc);
}

void UnRegisterFindGlobalComponentProc(TFindGlobalComponent AProc) {
  auto& liste = Chercheurs();
  liste.erase(std::remove(liste.begin(), liste.end(), AProc), liste.end());
}

TComposant* FindGlobalComponent(StringView ANom) {
  // A copy: a finder may register or unregister another.
  const std::vector<TFindGlobalComponent> liste = Chercheurs();
  for (auto it = liste.rbegin(); it != liste.rend(); ++it)
    if (TComposant* c = (*it)(ANom)) return c;
  return nullptr;
}

}  // namespace ql::RechercheComposants
