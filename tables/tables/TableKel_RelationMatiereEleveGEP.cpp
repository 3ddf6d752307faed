#include "tables/tables/TableKel_RelationMatiereEleveGEP.h"

#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_MatiereGEP.h"

namespace ql {
using namespace OutilsTables;
using TRMEG = TypeRelationMatiereEleveGEP;

TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base(TXiEleveGEP* AElevesGEP, TXiMatiereGEP* AMatieresGEP)
    : FElevesGEP(AElevesGEP), FMatieresGEP(AMatieresGEP) {
  IndexEleveRangMatiere = DeclarerIndex(true, {u"NumeroEleveGEP", u"Rang", u"NumeroMatiereGEP"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiereGEP"});
}

void TXiRelationMatiereEleveGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRMEG>::DeclarerReferences();
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, false);
  DeclarerReference(u"NumeroMatiereGEP", FMatieresGEP, false);
}

std::vector<Cardinal> TXiRelationMatiereEleveGEP::ListeParEleveGEP(Cardinal AEleve) {
  return ListePar(IndexEleveRangMatiere, &TRMEG::NumeroEleveGEP, AEleve);
}

std::vector<Cardinal> TXiRelationMatiereEleveGEP::ListeParMatiereGEP(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TRMEG::NumeroMatiereGEP, AMatiere);
}

}  // namespace ql
