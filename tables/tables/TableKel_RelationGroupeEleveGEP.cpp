#include "tables/tables/TableKel_RelationGroupeEleveGEP.h"

#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_GroupeGEP.h"

namespace ql {
using namespace OutilsTables;
using TRGrEG = TypeRelationGroupeEleveGEP;

TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AElevesGEP, TXiGroupeGEP* AGroupesGEP)
    : FElevesGEP(AElevesGEP), FGroupesGEP(AGroupesGEP) {
  IndexEleveGroupe = DeclarerIndex(true, {u"NumeroEleveGEP", u"NumeroGroupeGEP"});
  IndexGroupeEleve = DeclarerIndex(false, {u"NumeroGroupeGEP", u"NumeroEleveGEP"});
}

void TXiRelationGroupeEleveGEP_Base::DeclarerReferences() {
  TXiClientServeur<TRGrEG>::DeclarerReferences();
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, false);
  DeclarerReference(u"NumeroGroupeGEP", FGroupesGEP, false);
}

std::vector<Cardinal> TXiRelationGroupeEleveGEP::ListeParEleveGEP(Cardinal AEleve) {
  return ListePar(IndexEleveGroupe, &TRGrEG::NumeroEleveGEP, AEleve);
}

std::vector<Cardinal> TXiRelationGroupeEleveGEP::ListeParGroupeGEP(Cardinal AGroupe) {
  return ListePar(IndexGroupeEleve, &TRGrEG::NumeroGroupeGEP, AGroupe);
}

}  // namespace ql
