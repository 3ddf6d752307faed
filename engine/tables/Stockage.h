// A small store of 32-bit values kept in pages of ten, read back first-in-first-out or, for a
// TPile, last-in-first-out. The process-wide stack of the current base lives here.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"

namespace ql {

class TStockage : public TObject {
  QL_CLASS(TStockage, TObject)

 public:
  static constexpr Cardinal TaillePage = 10;

  explicit TStockage(bool filo = false) : StockageFILO(filo) {}

  // Releases the pages; the store stays usable.
  void Vider();
  void Add(Integer valeur);
  // Appends the other store's values in their stored order; nothing for nil.
  void Add(const TStockage* autre);
  bool Encore() const { return Nombre > 0; }
  Cardinal Len() const { return Nombre; }
  // 0 when empty; otherwise the last value (last in, first out) or the first one.
  Integer Extraire();

  Cardinal GetNbPages() const { return NbPages; }
  bool EstFILO() const { return StockageFILO; }

 private:
  Cardinal Nombre = 0;
  Cardinal NbPages = 0;
  std::vector<Integer> FTableStockage;  // NbPages * TaillePage entries
  bool StockageFILO = false;
};

// A store in last-in-first-out mode.
class TPile : public TStockage {
  QL_CLASS(TPile, TStockage)

 public:
  TPile() : TStockage(true) {}
};

namespace Stockage {
// Creates the process-wide stack; Finaliser frees it.
void Initialiser();
void Finaliser();
// The process-wide stack (of saved current-base numbers); created on first use when the unit
// has not been started.
TPile& PileGlobale();
}  // namespace Stockage

}  // namespace ql
