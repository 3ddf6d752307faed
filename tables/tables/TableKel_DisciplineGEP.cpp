#include "tables/tables/TableKel_DisciplineGEP.h"

namespace ql {

TXiDisciplineGEP_Base::TXiDisciplineGEP_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

}  // namespace ql
