#include "tables/tables/TableKel_AvisOrientation.h"

namespace ql {

TXiAvisOrientation_Base::TXiAvisOrientation_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

}  // namespace ql
