// Orientations: the paths a pupil may take after a level, each with its cycle.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_Cycle.h"

namespace ql {

struct TypeOrientation {
  Cardinal Ident = 0;
  String Libelle;  // unique
  TypeCycle Cycle{};
};
QL_RECORD(TypeOrientation, Ident, Libelle, Cycle)

class TXiOrientation_Base : public TXiClientServeur<TypeOrientation> {
  QL_CLASS(TXiOrientation_Base, TXiClientServeur<TypeOrientation>)

 public:
  TXiOrientation_Base();
  TIndexComparaison<TypeOrientation>* IndexLibelle;  // U (Libelle)
};

class TXiOrientation : public TXiOrientation_Base {
  QL_CLASS(TXiOrientation, TXiOrientation_Base)

 public:
  using TXiOrientation_Base::TXiOrientation_Base;
  // Exactly that label; 0 when none.
  Cardinal ChercherParLibelle(const String& ALibelle);
};

}  // namespace ql
