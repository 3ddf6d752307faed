#include "tables/tables/TableKel_CompagnieAssurance.h"

namespace ql {

TXiCompagnieAssurance_Base::TXiCompagnieAssurance_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

}  // namespace ql
