// Professions of guardians: a labelled list, each entry with its code in the national pupil database.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeProfession {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QL_RECORD(TypeProfession, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiProfession_Base : public TXiClientServeur<TypeProfession> {
  QL_CLASS(TXiProfession_Base, TXiClientServeur<TypeProfession>)

 public:
  TXiProfession_Base();

 protected:
  TIndexComparaison<TypeProfession>* IndexLibelleLong;  // U (LibelleLong)
  TIndexComparaison<TypeProfession>* IndexCodeSconet;   // N (CodeSconet)
};

class TXiProfession : public TXiProfession_Base {
  QL_CLASS(TXiProfession, TXiProfession_Base)

 public:
  Cardinal ChercherParLibelleLong(const String& ALibelleLong);
};

}  // namespace ql
