#include "tables/tables/TableKel_ControleDemiPension.h"

namespace ql {
using namespace OutilsTables;
using TCDP = TypeControleDemiPension;

TXiControleDemiPension_Base::TXiControleDemiPension_Base() { IndexDate = DeclarerIndex(true, {u"Date"}); }

Cardinal TXiControleDemiPension::ChercherParDate(TDateTime ADate) { return ChercherPar(IndexDate, &TCDP::Date, ADate); }

bool TXiControleDemiPension::EstVerrouille(TypeGenreRepasEleve ARepas, TDateTime ADate) {
  const TCDP* controle = ContenuSiExiste(*this, ChercherParDate(ADate));
  return controle && std::size_t(ARepas) < controle->Verrouille.size() && controle->Verrouille[std::size_t(ARepas)];
}

bool TXiControleDemiPension::ControleSaisi(TypeGenreRepasEleve ARepas, Cardinal& ANumero, TDateTime ADate) {
  ANumero = ChercherParDate(ADate);
  const TCDP* controle = ContenuSiExiste(*this, ANumero);
  const std::size_t r = std::size_t(ARepas);
  return controle && r < controle->NombreInscrits.size() &&
         (controle->NombreRepasAPreparer[r] > 0 || controle->NombreInscrits[r] > 0);
}

}  // namespace ql
