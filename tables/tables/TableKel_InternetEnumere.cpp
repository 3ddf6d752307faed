#include "tables/tables/TableKel_InternetEnumere.h"

namespace ql {

TXiInternetEnumere_Base::TXiInternetEnumere_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

}  // namespace ql
