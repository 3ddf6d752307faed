#include "tables/tables/TableKel_RelationEleveGEPResponsableGEP.h"

#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_LienParente.h"
#include "tables/tables/TableKel_ResponsableGEP.h"

namespace ql {
using namespace OutilsTables;
using TREGRG = TypeRelationEleveGEPResponsableGEP;

TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base(TXiEleveGEP* AElevesGEP,
                                                                               TXiLienParente* ALiensParente,
                                                                               TXiResponsableGEP* AResponsablesGEP)
    : FElevesGEP(AElevesGEP), FLiensParente(ALiensParente), FResponsablesGEP(AResponsablesGEP) {
  IndexEleveResponsable = DeclarerIndex(true, {u"NumeroEleveGEP", u"NumeroResponsableGEP"});
  IndexResponsableEleve = DeclarerIndex(false, {u"NumeroResponsableGEP", u"NumeroEleveGEP"});
  IndexLienParente = DeclarerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveGEPResponsableGEP_Base::DeclarerReferences() {
  TXiClientServeur<TREGRG>::DeclarerReferences();
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, true);
  DeclarerReference(u"NumeroLienParente", FLiensParente, true);
  DeclarerReference(u"NumeroResponsableGEP", FResponsablesGEP, true);
}

std::vector<Cardinal> TXiRelationEleveGEPResponsableGEP::ListeParEleveGEP(Cardinal AEleve) {
  return ListePar(IndexEleveResponsable, &TREGRG::NumeroEleveGEP, AEleve);
}

std::vector<Cardinal> TXiRelationEleveGEPResponsableGEP::ListeParResponsableGEP(Cardinal AResponsable) {
  return ListePar(IndexResponsableEleve, &TREGRG::NumeroResponsableGEP, AResponsable);
}

std::vector<Cardinal> TXiRelationEleveGEPResponsableGEP::ListeParLienParente(Cardinal ALienParente) {
  return ListePar(IndexLienParente, &TREGRG::NumeroLienParente, ALienParente);
}

}  // namespace ql
