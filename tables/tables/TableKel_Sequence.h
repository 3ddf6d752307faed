// Sequences: named runs of places of the time grid.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeSequence {
  Cardinal Ident = 0;
  String CodeSequence;  // unique
  Cardinal PlaceDebut = 0;
  Cardinal DureeSequence = 0;  // in places
};
QL_RECORD(TypeSequence, Ident, CodeSequence, PlaceDebut, DureeSequence)

class TXiSequence_Base : public TXiClientServeur<TypeSequence> {
  QL_CLASS(TXiSequence_Base, TXiClientServeur<TypeSequence>)

 public:
  TXiSequence_Base();
  Cardinal ChercherParCode(const String& ACode);

 protected:
  TIndexComparaison<TypeSequence>* IndexCode;  // U (CodeSequence)
};

class TXiSequence : public TXiSequence_Base {
  QL_CLASS(TXiSequence, TXiSequence_Base)
};

}  // namespace ql
