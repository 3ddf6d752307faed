// The classes and groups of a forecast structure, numbered within it, each with the discipline
// that teaches it.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreStructure.h"

namespace ql {

class TXiDiscipline;
class TXiStructurePRV;

struct TypeRelationDisciplineStructurePRV {
  Cardinal Ident = 0;
  Cardinal NumeroStructure = 0;
  Cardinal IndiceStructure = 0;
  Cardinal NumeroDiscipline = 0;
  TypeGenreStructure GenreStructure{};
};
QL_RECORD(TypeRelationDisciplineStructurePRV, Ident, NumeroStructure, IndiceStructure, NumeroDiscipline, GenreStructure)

class TXiRelationDisciplineStructurePRV_Base : public TXiClientServeur<TypeRelationDisciplineStructurePRV> {
  QL_CLASS(TXiRelationDisciplineStructurePRV_Base, TXiClientServeur<TypeRelationDisciplineStructurePRV>)

 public:
  TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ADisciplines, TXiStructurePRV* AStructures);
  void DeclarerReferences() override;

 protected:
  TXiDiscipline* FDisciplines;
  TXiStructurePRV* FStructures;
  // U (NumeroStructure, GenreStructure, IndiceStructure)
  TIndexComparaison<TypeRelationDisciplineStructurePRV>* IndexStructure;
  TIndexComparaison<TypeRelationDisciplineStructurePRV>* IndexDiscipline;  // N (NumeroDiscipline)
};

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
  QL_CLASS(TXiRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV_Base)

 public:
  using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;

  std::vector<Cardinal> ListeParStructure(Cardinal AStructure);
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
  // The classes and groups of the structure taught by the discipline or by none yet (0).
  std::vector<Cardinal> ListeParStructurePourDiscipline(Cardinal AStructure, Cardinal ADiscipline);
  std::vector<Cardinal> ListeParMatierePourDiscipline(Cardinal AMatiere, Cardinal ADiscipline);
  std::vector<Cardinal> ListeParStructureEtGenre(Cardinal AStructure, TypeGenreStructure AGenre);
};

}  // namespace ql
