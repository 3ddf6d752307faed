// Lists of choices offered as answers to the question of a news item.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeInternetEnumere {
  Cardinal Ident = 0;
  String Nom;
  ByteBool ChoixMultiple;
};
QL_RECORD(TypeInternetEnumere, Ident, Nom, ChoixMultiple)

class TXiInternetEnumere_Base : public TXiClientServeur<TypeInternetEnumere> {
  QL_CLASS(TXiInternetEnumere_Base, TXiClientServeur<TypeInternetEnumere>)

 public:
  TXiInternetEnumere_Base();

 protected:
  TIndexComparaison<TypeInternetEnumere>* IndexNom;  // U (Nom)
};

class TXiInternetEnumere : public TXiInternetEnumere_Base {
  QL_CLASS(TXiInternetEnumere, TXiInternetEnumere_Base)
};

}  // namespace ql
