// The activities outside teaching of the teachers, with their durations; never the teacher table's
// default record once the base is loaded.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiAHE;
class TXiProfesseur;

struct TypeRelationProfAHE {
  Cardinal Ident = 0;
  Cardinal NumeroAHE = 0;
  Cardinal NumeroProfesseur = 0;
  TypeDuree DureeAHE;
};
QL_RECORD(TypeRelationProfAHE, Ident, NumeroAHE, NumeroProfesseur, DureeAHE)

class TXiRelationProfAHE_Base : public TXiClientServeur<TypeRelationProfAHE> {
  QL_CLASS(TXiRelationProfAHE_Base, TXiClientServeur<TypeRelationProfAHE>)

 public:
  TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs);
  void DeclarerReferences() override;
  void ApresChargement() override;

 protected:
  TXiAHE* FAHE;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeRelationProfAHE>* IndexProfesseurAHE;  // U (NumeroProfesseur, NumeroAHE)
  TIndexComparaison<TypeRelationProfAHE>* IndexAHE;            // N (NumeroAHE)
};

class TXiRelationProfAHE : public TXiRelationProfAHE_Base {
  QL_CLASS(TXiRelationProfAHE, TXiRelationProfAHE_Base)

 public:
  using TXiRelationProfAHE_Base::TXiRelationProfAHE_Base;

  std::vector<Cardinal> ListeParProfesseur(Cardinal AProfesseur);
  std::vector<Cardinal> ListeParAHE(Cardinal AAHE);
};

}  // namespace ql
