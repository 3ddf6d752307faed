// The first modern languages; each label once.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeLV1 {
  Cardinal Ident = 0;
  String Libelle;  // unique
};
QL_RECORD(TypeLV1, Ident, Libelle)

class TXiLV1_Base : public TXiClientServeur<TypeLV1> {
  QL_CLASS(TXiLV1_Base, TXiClientServeur<TypeLV1>)

 public:
  TXiLV1_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

 protected:
  TIndexComparaison<TypeLV1>* IndexLibelle;  // U (Libelle)
};

class TXiLV1 : public TXiLV1_Base {
  QL_CLASS(TXiLV1, TXiLV1_Base)
};

}  // namespace ql
