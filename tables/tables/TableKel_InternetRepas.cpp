#include "tables/tables/TableKel_InternetRepas.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiInternetRepas_Base::TXiInternetRepas_Base() { IndexDate = DeclarerIndex(true, {u"Date"}); }

Cardinal TXiInternetRepas::ChercherParDate(TDateTime ADate) {
  return ChercherPar(IndexDate, &TypeInternetRepas::Date, ADate);
}

}  // namespace ql
