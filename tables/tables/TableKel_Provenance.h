// Provenances of pupils: a labelled list, each entry with its code in the national pupil database.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeProvenance {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeProvenance, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiProvenance_Base : public TXiClientServeur<TypeProvenance> {
  QL_CLASS(TXiProvenance_Base, TXiClientServeur<TypeProvenance>)

 public:
  TXiProvenance_Base();

 protected:
  TIndexComparaison<TypeProvenance>* IndexLibelleLong;  // U (LibelleLong)
  TIndexComparaison<TypeProvenance>* IndexCodeSconet;   // N (CodeSconet)
};

class TXiProvenance : public TXiProvenance_Base {
  QL_CLASS(TXiProvenance, TXiProvenance_Base)

 public:
  Cardinal ChercherParLibelleLong(const String& ALibelleLong);
};

}  // namespace ql
