// Class structures of the forecast: a discipline, a kind of duration, a headcount and a number of
// structures.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreDureePrev.h"

namespace ql {

class TXiDiscipline;

struct TypeStructureClassePrev {
  Cardinal Ident = 0;
  Cardinal NumeroDiscipline = 0;
  Integer Effectif = 0;
  TypeGenreDureePrev GenreDuree{};
  Cardinal NombreStructures = 0;
};
QL_RECORD(TypeStructureClassePrev, Ident, NumeroDiscipline, Effectif, GenreDuree, NombreStructures)

class TXiStructureClassePrev_Base : public TXiClientServeur<TypeStructureClassePrev> {
  QL_CLASS(TXiStructureClassePrev_Base, TXiClientServeur<TypeStructureClassePrev>)

 public:
  explicit TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines);
  void DeclarerReferences() override;

 protected:
  TXiDiscipline* FDisciplines;
  TIndexComparaison<TypeStructureClassePrev>* IndexDiscipline;  // N (NumeroDiscipline)
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
  QL_CLASS(TXiStructureClassePrev, TXiStructureClassePrev_Base)

 public:
  using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;

  // The headcount of a new record: none yet.
  static constexpr Integer EffectifParDefaut = -1;
  // The number of structures of a new record (the 32-bit pattern of -101).
  static constexpr Cardinal NombreStructuresParDefaut = 4294967195u;
  void InitialiserArticle(TypeStructureClassePrev& AContenu) override;
  std::vector<Cardinal> ListeParDiscipline(Cardinal ADiscipline);
};

}  // namespace ql
