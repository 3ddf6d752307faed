// Links of imported divisions to imported national formations (MEF).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiDivisionGEP;
class TXiMEFGEP;

struct TypeRelationDivisionMEFGEP {
  Cardinal Ident = 0;
  Cardinal NumeroDivision = 0;
  Cardinal NumeroMEF = 0;
};
QL_RECORD(TypeRelationDivisionMEFGEP, Ident, NumeroDivision, NumeroMEF)

class TXiRelationDivisionMEFGEP_Base : public TXiClientServeur<TypeRelationDivisionMEFGEP> {
  QL_CLASS(TXiRelationDivisionMEFGEP_Base, TXiClientServeur<TypeRelationDivisionMEFGEP>)

 public:
  TXiRelationDivisionMEFGEP_Base(TXiDivisionGEP* ADivisions, TXiMEFGEP* AMEF);
  void DeclarerReferences() override;

 protected:
  TXiDivisionGEP* FDivisions;
  TXiMEFGEP* FMEF;
  TIndexComparaison<TypeRelationDivisionMEFGEP>* IndexDivisionMEF;  // U (NumeroDivision, NumeroMEF)
  TIndexComparaison<TypeRelationDivisionMEFGEP>* IndexMEFDivision;  // N (NumeroMEF, NumeroDivision)
};

class TXiRelationDivisionMEFGEP : public TXiRelationDivisionMEFGEP_Base {
  QL_CLASS(TXiRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP_Base)

 public:
  using TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base;

  std::vector<Cardinal> ListeParDivision(Cardinal ADivision);
  std::vector<Cardinal> ListeParMEF(Cardinal AMEF);
};

}  // namespace ql
