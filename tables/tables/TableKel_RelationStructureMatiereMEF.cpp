#include "tables/tables/TableKel_RelationStructureMatiereMEF.h"

#include "tables/tables/TableKel_RelationMatiereMEF.h"
#include "tables/tables/TableKel_StructurePRV.h"

namespace ql {
using namespace OutilsTables;
using TRSMM = TypeRelationStructureMatiereMEF;

TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelations,
                                                                         TXiStructurePRV* AStructures)
    : FRelations(ARelations), FStructures(AStructures) {
  IndexStructureRelation = DeclarerIndex(true, {u"NumeroStructure", u"NumeroRelationMatiereMEF"});
  IndexRelationStructure = DeclarerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroStructure"});
}

void TXiRelationStructureMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TRSMM>::DeclarerReferences();
  DeclarerReference(u"NumeroRelationMatiereMEF", FRelations, false);
  DeclarerReference(u"NumeroStructure", FStructures, false);
}

std::vector<Cardinal> TXiRelationStructureMatiereMEF::ListeParStructure(Cardinal AStructure) {
  return ListePar(IndexStructureRelation, &TRSMM::NumeroStructure, AStructure);
}

std::vector<Cardinal> TXiRelationStructureMatiereMEF::ListeParRelationMatiereMEF(Cardinal ARelation) {
  return ListePar(IndexRelationStructure, &TRSMM::NumeroRelationMatiereMEF, ARelation);
}

Cardinal TXiRelationStructureMatiereMEF::LireParStructureRelationMatiereMEF(Cardinal AStructure, Cardinal ARelation) {
  return ChercherPar(IndexStructureRelation, &TRSMM::NumeroStructure, AStructure, &TRSMM::NumeroRelationMatiereMEF,
                     ARelation);
}

std::vector<Cardinal> TXiRelationStructureMatiereMEF::ListeRelationsMatiereMEFDeStructure(Cardinal AStructure) {
  std::vector<Cardinal> relations;
  for (Cardinal n : ListeParStructure(AStructure))
    relations.push_back(Champ(*this, n, &TRSMM::NumeroRelationMatiereMEF));
  return relations;
}

std::vector<Cardinal> TXiRelationStructureMatiereMEF::ListeMEFDeStructure(Cardinal AStructure) {
  std::vector<Cardinal> mef;
  for (Cardinal r : ListeRelationsMatiereMEFDeStructure(AStructure))
    mef.push_back(FRelations->GetArticleExistant(r)->Contenu.NumeroMEF);
  return mef;
}

std::vector<Cardinal> TXiRelationStructureMatiereMEF::ListeDisciplinesDeStructure(Cardinal AStructure) {
  std::vector<Cardinal> disciplines;
  for (Cardinal r : ListeRelationsMatiereMEFDeStructure(AStructure))
    disciplines.push_back(Champ(*FRelations, r, &TypeRelationMatiereMEF::NumeroDiscipline));
  return disciplines;
}

}  // namespace ql
