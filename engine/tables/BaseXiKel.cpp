#include "engine/tables/BaseXiKel.h"

namespace ql {

TBaseXiKel::TProcedureParametres& TBaseXiKel::Creation() {
  static TProcedureParametres creation = nullptr;
  return creation;
}

TBaseXiKel::TProcedureParametres& TBaseXiKel::Reinitialisation() {
  static TProcedureParametres reinitialisation = nullptr;
  return reinitialisation;
}

void TBaseXiKel::DefinirParametres(TProcedureParametres creation, TProcedureParametres reinitialisation) {
  Creation() = creation;
  Reinitialisation() = reinitialisation;
}

void TBaseXiKel::CreerParametres() {
  if (Creation()) Creation()(*this);
}

void TBaseXiKel::Reinitialiser() {
  if (Reinitialisation()) Reinitialisation()(*this);
}

}  // namespace ql
