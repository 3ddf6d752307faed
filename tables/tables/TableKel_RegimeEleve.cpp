#include "tables/tables/TableKel_RegimeEleve.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRegimeEleve_Base::TXiRegimeEleve_Base() {
  IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

Cardinal TXiRegimeEleve::ChercherParLibelleLong(const String& ALibelleLong) {
  return ChercherPar(IndexLibelleLong, &TypeRegimeEleve::LibelleLong, ALibelleLong);
}

bool TXiRegimeEleve::EstInternat(Cardinal ANumero) const { return bool(Champ(*this, ANumero, &TypeRegimeEleve::Internat)); }

bool TXiRegimeEleve::AvecRepas(Cardinal ANumero, TypeGenreRepasEleve ARepas) const {
  const TypeRegimeEleve* regime = ContenuSiExiste(*this, ANumero);
  return regime && regime->GenreRegime.Contains(ARepas);
}

}  // namespace ql
