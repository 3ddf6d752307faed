#include "tables/tables/TableKel_Orientation.h"

namespace ql {
using namespace OutilsTables;

TXiOrientation_Base::TXiOrientation_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

Cardinal TXiOrientation::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeOrientation::Libelle, ALibelle);
}

}  // namespace ql
