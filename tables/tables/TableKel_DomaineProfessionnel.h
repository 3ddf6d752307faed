// Professional domains: the line of business of a company.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeDomaineProfessionnel {
  Cardinal Ident = 0;
  String Libelle;
};
QL_RECORD(TypeDomaineProfessionnel, Ident, Libelle)

class TXiDomaineProfessionnel_Base : public TXiClientServeur<TypeDomaineProfessionnel> {
  QL_CLASS(TXiDomaineProfessionnel_Base, TXiClientServeur<TypeDomaineProfessionnel>)

 public:
  TXiDomaineProfessionnel_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }
  // A domain is found by name on it.
  TIndexComparaison<TypeDomaineProfessionnel>* IndexLibelle;  // U (Libelle)
};

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
  QL_CLASS(TXiDomaineProfessionnel, TXiDomaineProfessionnel_Base)
};

}  // namespace ql
