// The kinds of teachers' activities outside teaching hours, defined by the establishment or by the
// academy.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreAHE.h"

namespace ql {

struct TypeAHE {
  Cardinal Ident = 0;
  String Code;
  String Libelle;
  String LibelleLong;
  TypeGenreAHE Genre{};
  ByteBool DepuisGEP;
};
QL_RECORD(TypeAHE, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP)

class TXiAHE_Base : public TXiClientServeur<TypeAHE> {
  QL_CLASS(TXiAHE_Base, TXiClientServeur<TypeAHE>)

 public:
  TXiAHE_Base();

 protected:
  TIndexComparaison<TypeAHE>* IndexCodeLibelle;   // U (Code, Libelle)
  TIndexComparaison<TypeAHE>* IndexLibelleGenre;  // N (Libelle, Genre)
};

class TXiAHE : public TXiAHE_Base {
  QL_CLASS(TXiAHE, TXiAHE_Base)

 public:
  using TXiAHE_Base::TXiAHE_Base;
};

}  // namespace ql
