#include "tables/tables/TableKel_InternetAliment.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiInternetAliment_Base::TXiInternetAliment_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

Cardinal TXiInternetAliment::ChercherParNom(const String& ANom) {
  return ChercherPar(IndexNom, &TypeInternetAliment::Nom, ANom);
}

}  // namespace ql
