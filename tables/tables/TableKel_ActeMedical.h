// The medical acts the infirmary records; each label once.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeActeMedical {
  Cardinal Ident = 0;
  String Libelle;  // unique
};
QL_RECORD(TypeActeMedical, Ident, Libelle)

class TXiActeMedical_Base : public TXiClientServeur<TypeActeMedical> {
  QL_CLASS(TXiActeMedical_Base, TXiClientServeur<TypeActeMedical>)

 public:
  TXiActeMedical_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

 protected:
  TIndexComparaison<TypeActeMedical>* IndexLibelle;  // U (Libelle)
};

class TXiActeMedical : public TXiActeMedical_Base {
  QL_CLASS(TXiActeMedical, TXiActeMedical_Base)
};

}  // namespace ql
