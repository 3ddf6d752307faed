// The imported subjects of imported pupils, with their rank and election mode.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ModaliteDElection.h"

namespace ql {

class TXiEleveGEP;
class TXiMatiereGEP;

struct TypeRelationMatiereEleveGEP {
  Cardinal Ident = 0;
  Cardinal Rang = 0;
  Cardinal NumeroEleveGEP = 0;
  Cardinal NumeroMatiereGEP = 0;
  TypeModaliteDElection ModaliteDElection{};
};
QL_RECORD(TypeRelationMatiereEleveGEP, Ident, Rang, NumeroEleveGEP, NumeroMatiereGEP, ModaliteDElection)

class TXiRelationMatiereEleveGEP_Base : public TXiClientServeur<TypeRelationMatiereEleveGEP> {
  QL_CLASS(TXiRelationMatiereEleveGEP_Base, TXiClientServeur<TypeRelationMatiereEleveGEP>)

 public:
  TXiRelationMatiereEleveGEP_Base(TXiEleveGEP* AElevesGEP, TXiMatiereGEP* AMatieresGEP);
  void DeclarerReferences() override;

 protected:
  TXiEleveGEP* FElevesGEP;
  TXiMatiereGEP* FMatieresGEP;
  TIndexComparaison<TypeRelationMatiereEleveGEP>* IndexEleveRangMatiere;  // U (NumeroEleveGEP, Rang, NumeroMatiereGEP)
  TIndexComparaison<TypeRelationMatiereEleveGEP>* IndexMatiere;           // N (NumeroMatiereGEP)
};

class TXiRelationMatiereEleveGEP : public TXiRelationMatiereEleveGEP_Base {
  QL_CLASS(TXiRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP_Base)

 public:
  using TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base;

  std::vector<Cardinal> ListeParEleveGEP(Cardinal AEleve);
  std::vector<Cardinal> ListeParMatiereGEP(Cardinal AMatiere);
};

}  // namespace ql
