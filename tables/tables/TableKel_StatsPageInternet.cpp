#include "tables/tables/TableKel_StatsPageInternet.h"

namespace ql {

TXiStatsPageInternet_Base::TXiStatsPageInternet_Base() {
  IndexOngletEspaceDate = DeclarerIndex(true, {u"Onglet", u"Espace", u"Date"});
  IndexEspaceDate = DeclarerIndex(false, {u"Espace", u"Date"});
}

}  // namespace ql
