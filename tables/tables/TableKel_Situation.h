// Employment situations of guardians: a labelled list, each entry with its code in the national pupil database.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeSituation {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeSituation, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiSituation_Base : public TXiClientServeur<TypeSituation> {
  QL_CLASS(TXiSituation_Base, TXiClientServeur<TypeSituation>)

 public:
  TXiSituation_Base();

 protected:
  TIndexComparaison<TypeSituation>* IndexLibelleLong;  // U (LibelleLong)
  TIndexComparaison<TypeSituation>* IndexCodeSconet;   // N (CodeSconet)
};

class TXiSituation : public TXiSituation_Base {
  QL_CLASS(TXiSituation, TXiSituation_Base)

 public:
  Cardinal ChercherParLibelleLong(const String& ALibelleLong);
};

}  // namespace ql
