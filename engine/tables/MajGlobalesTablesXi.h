// Keeps the program's global variables that point at the tables of a base up to date as bases
// join and leave the list of open bases.
#pragma once

#include <span>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TBaseXi;
class TXiClientServeur_;

struct IMajGlobalesTablesXi : virtual IInterface {
  QL_INTERFACE(IMajGlobalesTablesXi, "{0F706D64-6695-40D3-A789-D96FBB88AADE}")
  // Base number `numero` now has the tables object `tables` (nil: it left the list).
  virtual void MettreAJour(Integer numero, TBaseXi* tables) = 0;
};

// One registered global. Infos: -2 an array of tables objects indexed by base number; -1 an
// array of tables of class ClasseXi indexed by base number; n >= 0 the one variable of the
// tables object of base number n. Arrays carry their length: numbers outside are left alone.
struct TypeGlobaleXi {
  Integer Infos = 0;
  TClass ClasseXi = nullptr;
  void* Pointeur = nullptr;
  Integer Longueur = 1;
};

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  QL_CLASS(TMajGlobalesTablesXi, TObjetInterfacable)

 public:
  // Freed by its last release.
  TMajGlobalesTablesXi() : TObjetInterfacable(true) {}

  // Runs DeclarerGlobales.
  void AfterConstruction() override;
  // Registers the product's globals.
  virtual void DeclarerGlobales() = 0;

  // The variable of the tables object of base number `infos` (>= 0).
  void AjouterGlobale(Integer infos, TBaseXi** adresse);
  // An array of tables objects indexed by base number.
  void AjouterTableauBases(std::span<TBaseXi*> tableau);
  // An array of the tables of one class indexed by base number.
  void AjouterTableauTables(TClass classeXi, std::span<TXiClientServeur_*> tableau);

  void MettreAJour(Integer numero, TBaseXi* tables) override;

  const std::vector<TypeGlobaleXi>& Globales() const { return FGlobales; }

 private:
  std::vector<TypeGlobaleXi> FGlobales;
};

}  // namespace ql
