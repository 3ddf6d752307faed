#include "tables/types/Type_ListeCompositionCoursPrev.h"

#include <algorithm>

#include "foundation/core/TypesUtiles.h"

namespace ql {

bool TypeCompositionCoursPrev::EstDeMemeGenre(const TypeCompositionCoursPrev& AAutre) const {
  return DureeCours == AAutre.DureeCours && bool(Quinzaine) == bool(AAutre.Quinzaine) &&
         bool(Dedoublement) == bool(AAutre.Dedoublement);
}

void TypeListeCompositionCoursPrev::Ajouter(const TypeCompositionCoursPrev& AValeur) {
  if (FCount >= Integer(FItems.size())) FItems.resize(std::size_t(CapaciteSuivante(FCount)));
  FItems[std::size_t(FCount++)] = AValeur;
}

void TypeListeCompositionCoursPrev::AjouterValeurs(const std::vector<TypeCompositionCoursPrev>& AValeurs) {
  const std::vector<TypeCompositionCoursPrev> valeurs = AValeurs;  // AValeurs may be this list's storage
  for (const TypeCompositionCoursPrev& v : valeurs) Ajouter(v);
}

void TypeListeCompositionCoursPrev::AffecterTableau(const std::vector<TypeCompositionCoursPrev>& AValeurs) {
  const std::vector<TypeCompositionCoursPrev> valeurs = AValeurs;
  Liberer();
  AjouterValeurs(valeurs);
}

void TypeListeCompositionCoursPrev::Vider() {
  std::fill(FItems.begin(), FItems.end(), TypeCompositionCoursPrev{});
  FCount = 0;
}

void TypeListeCompositionCoursPrev::Liberer() {
  FItems = {};
  FCount = 0;
}

std::size_t TypeListeCompositionCoursPrev::PositionValide(Integer APosition) const {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) detail::ErreurEtendue();
  return std::size_t(APosition);
}

const TypeCompositionCoursPrev& TypeListeCompositionCoursPrev::GetItem(Integer APosition) const {
  return FItems[PositionValide(APosition)];
}

void TypeListeCompositionCoursPrev::SetItem(Integer APosition, const TypeCompositionCoursPrev& AValeur) {
  FItems[PositionValide(APosition)] = AValeur;
}

void TypeListeCompositionCoursPrev::SetCapacite(Integer ACapacite) {
  FItems.resize(std::size_t(std::max<Integer>(ACapacite, 0)));
  FCount = std::min(FCount, Integer(FItems.size()));
}

std::vector<TypeCompositionCoursPrev> TypeListeCompositionCoursPrev::EnTableau() const {
  return {FItems.begin(), FItems.begin() + FCount};
}

}  // namespace ql
