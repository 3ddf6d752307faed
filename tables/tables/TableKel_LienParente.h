// Kinships of a guardian to a pupil: a labelled list, each entry with its code in the national pupil database.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeLienParente {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeLienParente, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiLienParente_Base : public TXiClientServeur<TypeLienParente> {
  QL_CLASS(TXiLienParente_Base, TXiClientServeur<TypeLienParente>)

 public:
  TXiLienParente_Base();

 protected:
  TIndexComparaison<TypeLienParente>* IndexLibelleLong;  // U (LibelleLong)
  TIndexComparaison<TypeLienParente>* IndexCodeSconet;   // N (CodeSconet)
};

class TXiLienParente : public TXiLienParente_Base {
  QL_CLASS(TXiLienParente, TXiLienParente_Base)

 public:
  Cardinal ChercherParLibelleLong(const String& ALibelleLong);
};

}  // namespace ql
