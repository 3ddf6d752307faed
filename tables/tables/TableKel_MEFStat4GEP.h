// Formation statistics codes (MEF Stat4) of the national import.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeMEFStat4GEP {
  Cardinal Ident = 0;
  String Code;
  ByteBool IndemnitePP;
};
QL_RECORD(TypeMEFStat4GEP, Ident, Code, IndemnitePP)

class TXiMEFStat4GEP_Base : public TXiClientServeur<TypeMEFStat4GEP> {
  QL_CLASS(TXiMEFStat4GEP_Base, TXiClientServeur<TypeMEFStat4GEP>)

 public:
  TXiMEFStat4GEP_Base();

 protected:
  TIndexComparaison<TypeMEFStat4GEP>* IndexCode;  // U (Code)
};

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
  QL_CLASS(TXiMEFStat4GEP, TXiMEFStat4GEP_Base)

 public:
  // True and the number of the code record; false and 0 when none.
  bool LireParCode(const String& ACode, Cardinal& ANumero);
};

}  // namespace ql
