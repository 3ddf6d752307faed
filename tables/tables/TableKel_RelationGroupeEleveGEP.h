// Memberships of imported pupils in imported groups.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleveGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeEleveGEP {
  Cardinal Ident = 0;
  Cardinal NumeroEleveGEP = 0;
  Cardinal NumeroGroupeGEP = 0;
};
QL_RECORD(TypeRelationGroupeEleveGEP, Ident, NumeroEleveGEP, NumeroGroupeGEP)

class TXiRelationGroupeEleveGEP_Base : public TXiClientServeur<TypeRelationGroupeEleveGEP> {
  QL_CLASS(TXiRelationGroupeEleveGEP_Base, TXiClientServeur<TypeRelationGroupeEleveGEP>)

 public:
  TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AElevesGEP, TXiGroupeGEP* AGroupesGEP);
  void DeclarerReferences() override;

 protected:
  TXiEleveGEP* FElevesGEP;
  TXiGroupeGEP* FGroupesGEP;
  TIndexComparaison<TypeRelationGroupeEleveGEP>* IndexEleveGroupe;  // U (NumeroEleveGEP, NumeroGroupeGEP)
  TIndexComparaison<TypeRelationGroupeEleveGEP>* IndexGroupeEleve;  // N (NumeroGroupeGEP, NumeroEleveGEP)
};

class TXiRelationGroupeEleveGEP : public TXiRelationGroupeEleveGEP_Base {
  QL_CLASS(TXiRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP_Base)

 public:
  using TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base;

  std::vector<Cardinal> ListeParEleveGEP(Cardinal AEleve);
  std::vector<Cardinal> ListeParGroupeGEP(Cardinal AGroupe);
};

}  // namespace ql
