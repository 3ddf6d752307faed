// Imported subjects of imported national formations (MEF), with their durations and election mode.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_ModaliteDElection.h"

namespace ql {

class TXiMatiereGEP;
class TXiMEFGEP;

struct TypeRelationMatiereMEFGEP {
  Cardinal Ident = 0;
  Cardinal NumeroMatiereGEP = 0;
  Cardinal NumeroMEFGEP = 0;
  Cardinal DureeService = 0;
  Cardinal DureeMinimum = 0;
  Cardinal DureeMaximum = 0;
  Cardinal DureeDedoublee = 0;
  TypeModaliteDElection ModaliteDElection{};
};
QL_RECORD(TypeRelationMatiereMEFGEP, Ident, NumeroMatiereGEP, NumeroMEFGEP, DureeService, DureeMinimum, DureeMaximum,
          DureeDedoublee, ModaliteDElection)

class TXiRelationMatiereMEFGEP_Base : public TXiClientServeur<TypeRelationMatiereMEFGEP> {
  QL_CLASS(TXiRelationMatiereMEFGEP_Base, TXiClientServeur<TypeRelationMatiereMEFGEP>)

 public:
  TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP* AMatieresGEP, TXiMEFGEP* AMEFGEP);
  void DeclarerReferences() override;

 protected:
  TXiMatiereGEP* FMatieresGEP;
  TXiMEFGEP* FMEFGEP;
  TIndexComparaison<TypeRelationMatiereMEFGEP>*
      IndexMatiereMEFModalite;                             // U (NumeroMatiereGEP, NumeroMEFGEP, ModaliteDElection)
  TIndexComparaison<TypeRelationMatiereMEFGEP>* IndexMEF;  // N (NumeroMEFGEP)
};

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
  QL_CLASS(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base)

 public:
  using TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base;

  std::vector<Cardinal> ListeParMatiereGEP(Cardinal AMatiere);
  std::vector<Cardinal> ListeParMEFGEP(Cardinal AMEF);
};

}  // namespace ql
