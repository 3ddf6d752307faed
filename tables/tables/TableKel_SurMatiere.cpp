#include "tables/tables/TableKel_SurMatiere.h"

namespace ql {

TXiSurMatiere_Base::TXiSurMatiere_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

}  // namespace ql
