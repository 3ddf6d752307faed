#include "tables/tables/TableKel_RelationMatiereMEFGEP.h"

#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MatiereGEP.h"

namespace ql {
using namespace OutilsTables;
using TRMMG = TypeRelationMatiereMEFGEP;

TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP* AMatieresGEP, TXiMEFGEP* AMEFGEP)
    : FMatieresGEP(AMatieresGEP), FMEFGEP(AMEFGEP) {
  IndexMatiereMEFModalite = DeclarerIndex(true, {u"NumeroMatiereGEP", u"NumeroMEFGEP", u"ModaliteDElection"});
  IndexMEF = DeclarerIndex(false, {u"NumeroMEFGEP"});
}

void TXiRelationMatiereMEFGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRMMG>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiereGEP", FMatieresGEP, false);
  DeclarerReference(u"NumeroMEFGEP", FMEFGEP, false);
}

std::vector<Cardinal> TXiRelationMatiereMEFGEP::ListeParMatiereGEP(Cardinal AMatiere) {
  return ListePar(IndexMatiereMEFModalite, &TRMMG::NumeroMatiereGEP, AMatiere);
}

std::vector<Cardinal> TXiRelationMatiereMEFGEP::ListeParMEFGEP(Cardinal AMEF) {
  return ListePar(IndexMEF, &TRMMG::NumeroMEFGEP, AMEF);
}

}  // namespace ql
