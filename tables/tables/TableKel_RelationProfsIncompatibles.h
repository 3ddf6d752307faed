// Pairs of teachers that must not be placed together. The pair (A, B) and the pair (B, A) are
// two records.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProfesseur;

struct TypeRelationProfsIncompatibles {
  Cardinal Ident = 0;
  Cardinal NumeroProf1 = 0;
  Cardinal NumeroProf2 = 0;
};
QL_RECORD(TypeRelationProfsIncompatibles, Ident, NumeroProf1, NumeroProf2)

class TXiRelationProfsIncompatibles_Base : public TXiClientServeur<TypeRelationProfsIncompatibles> {
  QL_CLASS(TXiRelationProfsIncompatibles_Base, TXiClientServeur<TypeRelationProfsIncompatibles>)

 public:
  explicit TXiRelationProfsIncompatibles_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  // From then on no pair may name the reserved empty teacher.
  void ApresChargement() override;

 protected:
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfsIncompatibles>* IndexProf1Prof2;  // U (NumeroProf1, NumeroProf2)
  TIndexComparaison<TypeRelationProfsIncompatibles>* IndexProf2Prof1;  // N (NumeroProf2, NumeroProf1)
};

class TXiRelationProfsIncompatibles : public TXiRelationProfsIncompatibles_Base {
  QL_CLASS(TXiRelationProfsIncompatibles, TXiRelationProfsIncompatibles_Base)

 public:
  using TXiRelationProfsIncompatibles_Base::TXiRelationProfsIncompatibles_Base;

  std::vector<Cardinal> ListeParProf1(Cardinal AProf);
  std::vector<Cardinal> ListeParProf2(Cardinal AProf);
  // The pairs where the teacher comes first, then those where it comes second.
  std::vector<Cardinal> ListeParProf(Cardinal AProf);
};

}  // namespace ql
