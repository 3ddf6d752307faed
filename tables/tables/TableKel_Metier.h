// Trades: the occupations exercised in companies.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeMetier {
  Cardinal Ident = 0;
  String Libelle;
};
QL_RECORD(TypeMetier, Ident, Libelle)

class TXiMetier_Base : public TXiClientServeur<TypeMetier> {
  QL_CLASS(TXiMetier_Base, TXiClientServeur<TypeMetier>)

 public:
  TXiMetier_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }
  // A trade is found by name on it.
  TIndexComparaison<TypeMetier>* IndexLibelle;  // U (Libelle)
};

class TXiMetier : public TXiMetier_Base {
  QL_CLASS(TXiMetier, TXiMetier_Base)
};

}  // namespace ql
