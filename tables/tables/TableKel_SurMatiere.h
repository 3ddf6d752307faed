// Super-subjects: named groupings of subjects on report cards.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeSurMatiere {
  Cardinal Ident = 0;
  String Libelle;
};
QL_RECORD(TypeSurMatiere, Ident, Libelle)

class TXiSurMatiere_Base : public TXiClientServeur<TypeSurMatiere> {
  QL_CLASS(TXiSurMatiere_Base, TXiClientServeur<TypeSurMatiere>)

 public:
  TXiSurMatiere_Base();

 protected:
  TIndexComparaison<TypeSurMatiere>* IndexLibelle;  // U (Libelle)
};

class TXiSurMatiere : public TXiSurMatiere_Base {
  QL_CLASS(TXiSurMatiere, TXiSurMatiere_Base)
};

}  // namespace ql
