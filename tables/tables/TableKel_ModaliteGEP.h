// Teaching modalities of the national import.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeModaliteGEP {
  Cardinal Ident = 0;
  String Code;
  ByteBool CoEns;
  ByteBool Traite;
};
QL_RECORD(TypeModaliteGEP, Ident, Code, CoEns, Traite)

class TXiModaliteGEP_Base : public TXiClientServeur<TypeModaliteGEP> {
  QL_CLASS(TXiModaliteGEP_Base, TXiClientServeur<TypeModaliteGEP>)

 public:
  TXiModaliteGEP_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

 protected:
  TIndexComparaison<TypeModaliteGEP>* IndexCode;  // U (Code)
};

class TXiModaliteGEP : public TXiModaliteGEP_Base {
  QL_CLASS(TXiModaliteGEP, TXiModaliteGEP_Base)

 public:
  Cardinal LireParCode(const String& ACode) { return OutilsTables::ChercherPar(IndexCode, &TypeModaliteGEP::Code, ACode); }
};

}  // namespace ql
