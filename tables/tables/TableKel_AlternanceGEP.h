// Week alternations brought in by the national import.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeAlternanceGEP {
  Cardinal Ident = 0;
  String Code;
  Cardinal Numerateur = 0;
  String CodeOfficiel;
  String LibelleCourt;
  String LibelleLong;
};
QL_RECORD(TypeAlternanceGEP, Ident, Code, Numerateur, CodeOfficiel, LibelleCourt, LibelleLong)

class TXiAlternanceGEP_Base : public TXiClientServeur<TypeAlternanceGEP> {
  QL_CLASS(TXiAlternanceGEP_Base, TXiClientServeur<TypeAlternanceGEP>)

 public:
  TXiAlternanceGEP_Base();

 protected:
  TIndexComparaison<TypeAlternanceGEP>* IndexCode;  // U (Code)
};

class TXiAlternanceGEP : public TXiAlternanceGEP_Base {
  QL_CLASS(TXiAlternanceGEP, TXiAlternanceGEP_Base)

 public:
  using TXiAlternanceGEP_Base::TXiAlternanceGEP_Base;
};

}  // namespace ql
