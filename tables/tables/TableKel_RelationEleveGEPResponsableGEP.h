// Links of imported pupils to imported guardians, with the kinship and the legal-representative
// value.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleveGEP;
class TXiLienParente;
class TXiResponsableGEP;

struct TypeRelationEleveGEPResponsableGEP {
  Cardinal NumeroEleveGEP = 0;
  Cardinal NumeroResponsableGEP = 0;
  Cardinal NumeroLienParente = 0;
  Cardinal ResponsableLegal = 0;
};
QL_RECORD(TypeRelationEleveGEPResponsableGEP, NumeroEleveGEP, NumeroResponsableGEP, NumeroLienParente, ResponsableLegal)

class TXiRelationEleveGEPResponsableGEP_Base : public TXiClientServeur<TypeRelationEleveGEPResponsableGEP> {
  QL_CLASS(TXiRelationEleveGEPResponsableGEP_Base, TXiClientServeur<TypeRelationEleveGEPResponsableGEP>)

 public:
  TXiRelationEleveGEPResponsableGEP_Base(TXiEleveGEP* AElevesGEP, TXiLienParente* ALiensParente,
                                         TXiResponsableGEP* AResponsablesGEP);
  void DeclarerReferences() override;
  // No identifier: the records are known by their numbers only.
  TypeModeIndexation ModeIndexationIdent() override { return TypeModeIndexation::modeNonIndexe; }

 protected:
  TXiEleveGEP* FElevesGEP;
  TXiLienParente* FLiensParente;
  TXiResponsableGEP* FResponsablesGEP;
  TIndexComparaison<TypeRelationEleveGEPResponsableGEP>*
      IndexEleveResponsable;  // U (NumeroEleveGEP, NumeroResponsableGEP)
  TIndexComparaison<TypeRelationEleveGEPResponsableGEP>*
      IndexResponsableEleve;                                                // N (NumeroResponsableGEP, NumeroEleveGEP)
  TIndexComparaison<TypeRelationEleveGEPResponsableGEP>* IndexLienParente;  // N (NumeroLienParente)
};

class TXiRelationEleveGEPResponsableGEP : public TXiRelationEleveGEPResponsableGEP_Base {
  QL_CLASS(TXiRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP_Base)

 public:
  using TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base;

  std::vector<Cardinal> ListeParEleveGEP(Cardinal AEleve);
  std::vector<Cardinal> ListeParResponsableGEP(Cardinal AResponsable);
  std::vector<Cardinal> ListeParLienParente(Cardinal ALienParente);
};

}  // namespace ql
