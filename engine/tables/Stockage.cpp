#include "engine/tables/Stockage.h"

namespace ql {

void TStockage::Vider() {
  if (Nombre == 0 && NbPages == 0) return;
  std::vector<Integer>().swap(FTableStockage);
  Nombre = 0;
  NbPages = 0;
}

void TStockage::Add(Integer valeur) {
  ++Nombre;
  if (Nombre > NbPages * TaillePage) {
    ++NbPages;
    FTableStockage.resize(static_cast<std::size_t>(NbPages) * TaillePage);
  }
  FTableStockage[Nombre - 1] = valeur;
}

void TStockage::Add(const TStockage* autre) {
  if (!autre) return;
  // Snapshot the count: a store may be appended to itself.
  const Cardinal n = autre->Nombre;
  for (Cardinal i = 0; i < n; ++i) Add(autre->FTableStockage[i]);
}

Integer TStockage::Extraire() {
  if (Nombre == 0) return 0;
  Integer valeur;
  if (StockageFILO) {
    valeur = FTableStockage[Nombre - 1];
  } else {
    valeur = FTableStockage[0];
    for (Cardinal i = 1; i < Nombre; ++i) FTableStockage[i - 1] = FTableStockage[i];
  }
  --Nombre;
  if (NbPages * TaillePage - TaillePage >= Nombre) {
    --NbPages;
    FTableStockage.resize(static_cast<std::size_t>(NbPages) * TaillePage);
    FTableStockage.shrink_to_fit();
  }
  return valeur;
}

namespace Stockage {
namespace {
Possede<TPile>& Instance() {
  static Possede<TPile> pile;
  return pile;
}
}  // namespace

void Initialiser() {
  if (!Instance()) Instance() = CreerPossede<TPile>();
}

void Finaliser() { Instance().reset(); }

TPile& PileGlobale() {
  if (!Instance()) Initialiser();
  return *Instance();
}
}  // namespace Stockage

}  // namespace ql
