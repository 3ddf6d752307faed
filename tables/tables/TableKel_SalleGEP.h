// Rooms received from the national import, by the name they came with.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeSalleGEP {
  Cardinal Ident = 0;
  String Nom;
  ByteBool Traite;
};
QL_RECORD(TypeSalleGEP, Ident, Nom, Traite)

class TXiSalleGEP_Base : public TXiClientServeur<TypeSalleGEP> {
  QL_CLASS(TXiSalleGEP_Base, TXiClientServeur<TypeSalleGEP>)

 public:
  TXiSalleGEP_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

 protected:
  TIndexComparaison<TypeSalleGEP>* IndexNom;  // U (Nom)
};

class TXiSalleGEP : public TXiSalleGEP_Base {
  QL_CLASS(TXiSalleGEP, TXiSalleGEP_Base)
};

}  // namespace ql
