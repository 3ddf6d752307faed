#include "app/frame/I_FichesPrincipales.h"

#include <utility>

namespace ql::FichesPrincipales {

namespace {
TConstructeurs& Installes() {
  static TConstructeurs c;
  return c;
}
}  // namespace

TConstructeurs Definir(TConstructeurs AConstructeurs) { return std::exchange(Installes(), std::move(AConstructeurs)); }

const TConstructeurs& Constructeurs() { return Installes(); }

}  // namespace ql::FichesPrincipales
