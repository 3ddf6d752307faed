#include "tables/tables/TableKel_RelationDivisionMEFGEP.h"

#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_MEFGEP.h"

namespace ql {
using namespace OutilsTables;
using TRDMG = TypeRelationDivisionMEFGEP;

TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF)
    : FDivisions(ADivisions), FMEF(AMEF) {
  IndexDivisionMEF = DeclarerIndex(true, {u"NumeroDivision", u"NumeroMEF"});
  IndexMEFDivision = DeclarerIndex(false, {u"NumeroMEF", u"NumeroDivision"});
}

void TXiRelationDivisionMEFGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRDMG>::DeclarerReferences();
  DeclarerReference(u"NumeroDivision", FDivisions, false);
  DeclarerReference(u"NumeroMEF", FMEF, false);
}

std::vector<Cardinal> TXiRelationDivisionMEFGEP::ListeParDivision(Cardinal ADivision) {
  return ListePar(IndexDivisionMEF, &TRDMG::NumeroDivision, ADivision);
}

std::vector<Cardinal> TXiRelationDivisionMEFGEP::ListeParMEF(Cardinal AMEF) {
  return ListePar(IndexMEFDivision, &TRDMG::NumeroMEF, AMEF);
}

}  // namespace ql
