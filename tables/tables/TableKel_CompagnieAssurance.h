// Insurance companies of pupils.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeCompagnieAssurance {
  Cardinal Ident = 0;
  String Nom;
};
QL_RECORD(TypeCompagnieAssurance, Ident, Nom)

class TXiCompagnieAssurance_Base : public TXiClientServeur<TypeCompagnieAssurance> {
  QL_CLASS(TXiCompagnieAssurance_Base, TXiClientServeur<TypeCompagnieAssurance>)

 public:
  TXiCompagnieAssurance_Base();

 protected:
  TIndexComparaison<TypeCompagnieAssurance>* IndexNom;  // U (Nom)
};

class TXiCompagnieAssurance : public TXiCompagnieAssurance_Base {
  QL_CLASS(TXiCompagnieAssurance, TXiCompagnieAssurance_Base)
};

}  // namespace ql
