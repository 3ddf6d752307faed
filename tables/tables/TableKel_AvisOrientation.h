// The labels of the opinions that can be given on orientation. (The council's opinion kinds are
// another type of the same name, in the unit Type_AvisOrientation.)
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeAvisOrientation {
  Cardinal Ident = 0;
  String Libelle;
};
QL_RECORD(TypeAvisOrientation, Ident, Libelle)

class TXiAvisOrientation_Base : public TXiClientServeur<TypeAvisOrientation> {
  QL_CLASS(TXiAvisOrientation_Base, TXiClientServeur<TypeAvisOrientation>)

 public:
  TXiAvisOrientation_Base();

 protected:
  TIndexComparaison<TypeAvisOrientation>* IndexLibelle;  // U (Libelle)
};

class TXiAvisOrientation : public TXiAvisOrientation_Base {
  QL_CLASS(TXiAvisOrientation, TXiAvisOrientation_Base)
};

}  // namespace ql
