#include "formats/toolkit/GestionnaireArticlesInitiauxKelvra.h"

#include "engine/tables/BaseXiKel.h"

namespace ql {

TListeProxiesServicesInvocables* TGestionnaireArticlesInitiauxKelvra::GetServices() const {
  return FBaseXi ? FBaseXi->GetServices() : nullptr;
}

void TGestionnaireArticlesInitiauxKelvra::Garder(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (...) {
  }
}

}  // namespace ql
