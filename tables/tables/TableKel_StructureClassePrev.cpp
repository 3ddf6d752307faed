#include "tables/tables/TableKel_StructureClassePrev.h"

#include "tables/tables/TableKel_Discipline.h"

namespace ql {
using namespace OutilsTables;
using TSCP = TypeStructureClassePrev;

TXiStructureClassePrev_Base::TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines) : FDisciplines(ADisciplines) {
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
}

void TXiStructureClassePrev_Base::DeclarerReferences() {
  TXiClientServeur<TSCP>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
}

void TXiStructureClassePrev::InitialiserArticle(TSCP& AContenu) {
  TXiStructureClassePrev_Base::InitialiserArticle(AContenu);
  AContenu.NumeroDiscipline = 0;
  AContenu.Effectif = EffectifParDefaut;
  AContenu.NombreStructures = NombreStructuresParDefaut;
}

std::vector<Cardinal> TXiStructureClassePrev::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDiscipline, &TSCP::NumeroDiscipline, ADiscipline);
}

}  // namespace ql
