#include "tables/tables/TableKel_RelationDisciplineStructurePRV.h"

#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_StructurePRV.h"

namespace ql {
using namespace OutilsTables;
using TRDS = TypeRelationDisciplineStructurePRV;

TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ADisciplines,
                                                                               TXiStructurePRV* AStructures)
    : FDisciplines(ADisciplines), FStructures(AStructures) {
  IndexStructure = DeclarerIndex(true, {u"NumeroStructure", u"GenreStructure", u"IndiceStructure"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiRelationDisciplineStructurePRV_Base::DeclarerReferences() {
  TXiClientServeur<TRDS>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroStructure", FStructures, false);
}

std::vector<Cardinal> TXiRelationDisciplineStructurePRV::ListeParStructure(Cardinal AStructure) {
  return ListePar(IndexStructure, &TRDS::NumeroStructure, AStructure);
}

std::vector<Cardinal> TXiRelationDisciplineStructurePRV::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDiscipline, &TRDS::NumeroDiscipline, ADiscipline);
}

std::vector<Cardinal> TXiRelationDisciplineStructurePRV::ListeParStructurePourDiscipline(Cardinal AStructure,
                                                                                         Cardinal ADiscipline) {
  std::vector<Cardinal> relations;
  for (Cardinal n : ListeParStructure(AStructure)) {
    const TRDS* relation = ContenuSiExiste(*this, n);
    if (relation && (relation->NumeroDiscipline == 0 || relation->NumeroDiscipline == ADiscipline))
      relations.push_back(n);
  }
  return relations;
}

std::vector<Cardinal> TXiRelationDisciplineStructurePRV::ListeParMatierePourDiscipline(Cardinal AMatiere,
                                                                                       Cardinal ADiscipline) {
  std::vector<Cardinal> relations;
  for (Cardinal s : FStructures->ListeParMatiere(AMatiere)) {
    const std::vector<Cardinal> deStructure = ListeParStructurePourDiscipline(s, ADiscipline);
    relations.insert(relations.end(), deStructure.begin(), deStructure.end());
  }
  return relations;
}

std::vector<Cardinal> TXiRelationDisciplineStructurePRV::ListeParStructureEtGenre(Cardinal AStructure,
                                                                                  TypeGenreStructure AGenre) {
  std::vector<Cardinal> relations;
  for (Cardinal n : ListeParStructure(AStructure))
    if (GetArticleExistant(n)->Contenu.GenreStructure == AGenre) relations.push_back(n);
  return relations;
}

}  // namespace ql
