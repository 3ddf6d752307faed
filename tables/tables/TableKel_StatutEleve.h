// Pupil statuses: a labelled list, each entry with its code in the national pupil database.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeStatutEleve {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeStatutEleve, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiStatutEleve_Base : public TXiClientServeur<TypeStatutEleve> {
  QL_CLASS(TXiStatutEleve_Base, TXiClientServeur<TypeStatutEleve>)

 public:
  TXiStatutEleve_Base();

 protected:
  TIndexComparaison<TypeStatutEleve>* IndexLibelleLong;  // U (LibelleLong)
  TIndexComparaison<TypeStatutEleve>* IndexCodeSconet;   // N (CodeSconet)
};

class TXiStatutEleve : public TXiStatutEleve_Base {
  QL_CLASS(TXiStatutEleve, TXiStatutEleve_Base)

 public:
  Cardinal ChercherParLibelleLong(const String& ALibelleLong);
};

}  // namespace ql
