#include "tables/tables/TableKel_RelationProfessionSituation.h"

#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_Situation.h"

namespace ql {
using namespace OutilsTables;
using TRPS = TypeRelationProfessionSituation;

TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base(TXiProfession* AProfessions,
                                                                         TXiSituation* ASituations)
    : FProfessions(AProfessions), FSituations(ASituations) {
  IndexProfessionSituation = DeclarerIndex(true, {u"NumeroProfession", u"NumeroSituation"});
  IndexSituationProfession = DeclarerIndex(false, {u"NumeroSituation", u"NumeroProfession"});
}

void TXiRelationProfessionSituation_Base::DeclarerReferences() {
  TXiClientServeur<TRPS>::DeclarerReferences();
  DeclarerReference(u"NumeroProfession", FProfessions, false);
  DeclarerReference(u"NumeroSituation", FSituations, false);
}

Cardinal TXiRelationProfessionSituation::ChercherParProfessionSituation(Cardinal AProfession, Cardinal ASituation) {
  return ChercherPar(IndexProfessionSituation, &TRPS::NumeroProfession, AProfession, &TRPS::NumeroSituation, ASituation);
}

std::vector<Cardinal> TXiRelationProfessionSituation::ListeParProfession(Cardinal AProfession) {
  return ListePar(IndexProfessionSituation, &TRPS::NumeroProfession, AProfession);
}

std::vector<Cardinal> TXiRelationProfessionSituation::ListeParSituation(Cardinal ASituation) {
  return ListePar(IndexSituationProfession, &TRPS::NumeroSituation, ASituation);
}

}  // namespace ql
