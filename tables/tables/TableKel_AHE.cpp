#include "tables/tables/TableKel_AHE.h"

namespace ql {
using namespace OutilsTables;
using TAHE = TypeAHE;

TXiAHE_Base::TXiAHE_Base() {
  IndexCodeLibelle = DeclarerIndex(true, {u"Code", u"Libelle"});
  IndexLibelleGenre = DeclarerIndex(false, {u"Libelle", u"Genre"});
}

}  // namespace ql
