#include "foundation/containers/TypesParcours.h"

namespace ql {

void TypeListeNumerosEtDomaines::Vider() {
  TypeNumerosEtDomaines().swap(FItems);
  FNbItems = 0;
}

void TypeListeNumerosEtDomaines::Ajouter(Cardinal ANumero, const TypeDomaine& ADomaine,
                                         Integer ANbOccurrences) {
  // FItems is the storage (its size the places); FNbItems the entries in use.
  if (FNbItems >= Capacite()) FItems.resize(FItems.size() + (Capacite() <= 29 ? 10 : 100));
  FItems[FNbItems] = TypeNumeroEtDomaine{ANumero, ADomaine, ANbOccurrences};
  ++FNbItems;
}

TypeNumerosEtDomaines TypeListeNumerosEtDomaines::EnTableau() {
  FItems.resize(FNbItems);
  return FItems;
}

}  // namespace ql
