// Record numbers with their week sets, gathered by the timetable walks.
#pragma once

#include <vector>

#include "foundation/values/Domaine.h"

namespace ql {

struct TypeNumeroEtDomaine {
  Cardinal Numero = 0;
  TypeDomaine Domaine;
  Integer NbOccurrences = 0;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

struct TypeListeNumerosEtDomaines {
  TypeNumerosEtDomaines FItems;
  Integer FNbItems = 0;

  // Storage released, count 0.
  void Vider();
  // Appends; a full storage grows by 10 places while it holds 29 or fewer, by 100 beyond.
  void Ajouter(Cardinal ANumero, const TypeDomaine& ADomaine, Integer ANbOccurrences);
  // The storage trimmed to the count.
  TypeNumerosEtDomaines EnTableau();
  // The places of the storage.
  Integer Capacite() const { return static_cast<Integer>(FItems.size()); }
};

}  // namespace ql
