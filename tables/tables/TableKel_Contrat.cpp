#include "tables/tables/TableKel_Contrat.h"

namespace ql {
using namespace OutilsTables;

TXiContrat_Base::TXiContrat_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

Cardinal TXiContrat::ChercherParCode(const String& ACode) { return ChercherPar(IndexCode, &TypeContrat::Code, ACode); }

}  // namespace ql
