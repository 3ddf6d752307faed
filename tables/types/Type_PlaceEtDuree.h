// The value list of places and durations (TypePlaceEtDuree) that the council queries exchange.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "tables/types/Type_EtatCours.h"

namespace ql {

// Held by value, storage shared until written (the shared value lists' shape).
class TypeListePlaceEtDuree : public detail::ListeValeurs<TypePlaceEtDuree> {
 public:
  Integer Ajouter(const TypePlaceEtDuree& AElement) { return AjouterFin(AElement); }
  const TypePlaceEtDuree& operator[](Integer APosition) const { return GetItem(APosition); }
  // 8 while the count is 7 or less, else the count and half of it.
  static constexpr Integer CapaciteSuivante(Integer ACount) { return ACount <= 7 ? 8 : ACount + ACount / 2; }
};

}  // namespace ql
