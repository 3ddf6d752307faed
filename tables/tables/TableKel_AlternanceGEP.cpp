#include "tables/tables/TableKel_AlternanceGEP.h"

namespace ql {
TXiAlternanceGEP_Base::TXiAlternanceGEP_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

}  // namespace ql
