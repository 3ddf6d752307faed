#include "tables/tables/TableKel_RegimeSortie.h"

namespace ql {
using namespace OutilsTables;

TXiRegimeSortie_Base::TXiRegimeSortie_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

Cardinal TXiRegimeSortie::ChercherParCode(const String& ACode) { return ChercherPar(IndexCode, &TypeRegimeSortie::Code, ACode); }

}  // namespace ql
