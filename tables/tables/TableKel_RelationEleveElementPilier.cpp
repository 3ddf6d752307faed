#include "tables/tables/TableKel_RelationEleveElementPilier.h"

#include "tables/tables/TableKel_ElementPilierDeCompetence.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_RelationElevePilierDeCompetence.h"

namespace ql {
using namespace OutilsTables;
using TRelElElem = TypeRelationEleveElementPilier;

TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base(
    TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
    TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FElements(AElements), FEleves(AEleves), FNiveaux(ANiveaux), FRelationsPilier(ARelationsPilier) {
  IndexEleveElementRelation =
      DeclarerIndex(true, {u"NumeroEleve", u"NumeroElementPilier", u"NumeroRelationElevePilier"});
  IndexRelationElementEleve =
      DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroElementPilier", u"NumeroEleve"});
  IndexElement = DeclarerIndex(false, {u"NumeroElementPilier"});
  IndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEleveElementPilier_Base::DeclarerReferences() {
  TXiClientServeur<TRelElElem>::DeclarerReferences();
  DeclarerReference(u"NumeroElementPilier", FElements, false);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsPilier, false);
}

Cardinal TXiRelationEleveElementPilier::ChercherParEleveElementPilierRelationElevePilier(Cardinal AEleve,
                                                                                         Cardinal AElement,
                                                                                         Cardinal ARelationPilier) {
  return ChercherPar(IndexEleveElementRelation, &TRelElElem::NumeroEleve, AEleve, &TRelElElem::NumeroElementPilier,
                     AElement, &TRelElElem::NumeroRelationElevePilier, ARelationPilier);
}

std::vector<Cardinal> TXiRelationEleveElementPilier::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveElementRelation, &TRelElElem::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationEleveElementPilier::ListeParRelationElevePilier(Cardinal ARelationPilier) {
  return ListePar(IndexRelationElementEleve, &TRelElElem::NumeroRelationElevePilier, ARelationPilier);
}

std::vector<Cardinal> TXiRelationEleveElementPilier::ListeParElementPilier(Cardinal AElement) {
  return ListePar(IndexElement, &TRelElElem::NumeroElementPilier, AElement);
}

std::vector<Cardinal> TXiRelationEleveElementPilier::ListeParNiveauDAcquisition(Cardinal ANiveau) {
  return ListePar(IndexNiveauDAcquisition, &TRelElElem::NumeroNiveauDAcquisition, ANiveau);
}

}  // namespace ql
