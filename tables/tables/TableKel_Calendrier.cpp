#include "tables/tables/TableKel_Calendrier.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiCalendrier_Base::TXiCalendrier_Base() {
  IndexModele = DeclarerIndex(false, {u"ModeleCalendrier", u"Libelle"});
  IndexRang = DeclarerIndex(true, {u"Rang"});
}

Cardinal TXiCalendrier::ChercherParModeleCalendrier(TypeModeleCalendrier AModele) {
  return ChercherUniquePar(IndexModele, &TypeCalendrier::ModeleCalendrier, AModele);
}

Cardinal TXiCalendrier::PremierCalendrierAutreQue(Cardinal ANumero) {
  const Cardinal premier = CalendrierDePosition(1);
  return premier != ANumero ? premier : CalendrierDePosition(2);
}

Cardinal TXiCalendrier::RangCalendrier(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeCalendrier::Rang); }

}  // namespace ql
