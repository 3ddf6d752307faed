// Reasons for leaving the establishment: a labelled list, each entry with its code in the national pupil database.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeMotifDeSortie {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeMotifDeSortie, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiMotifDeSortie_Base : public TXiClientServeur<TypeMotifDeSortie> {
  QL_CLASS(TXiMotifDeSortie_Base, TXiClientServeur<TypeMotifDeSortie>)

 public:
  TXiMotifDeSortie_Base();

 protected:
  TIndexComparaison<TypeMotifDeSortie>* IndexLibelleLong;  // U (LibelleLong)
  TIndexComparaison<TypeMotifDeSortie>* IndexCodeSconet;   // N (CodeSconet)
};

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
  QL_CLASS(TXiMotifDeSortie, TXiMotifDeSortie_Base)

 public:
  Cardinal ChercherParLibelleLong(const String& ALibelleLong);
};

}  // namespace ql
