// Boarding regimes: the meals a regime includes and whether it is boarding.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreRepasEleve.h"

namespace ql {

struct TypeRegimeEleve {
  Cardinal Ident = 0;
  String LibelleCourt;
  String LibelleLong;
  TypeRepasEleve GenreRegime;
  ByteBool Internat;
  String CodeSconet;
};
QL_RECORD(TypeRegimeEleve, Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet)

class TXiRegimeEleve_Base : public TXiClientServeur<TypeRegimeEleve> {
  QL_CLASS(TXiRegimeEleve_Base, TXiClientServeur<TypeRegimeEleve>)

 public:
  TXiRegimeEleve_Base();

 protected:
  TIndexComparaison<TypeRegimeEleve>* IndexLibelleLong;  // U (LibelleLong)
  TIndexComparaison<TypeRegimeEleve>* IndexCodeSconet;   // N (CodeSconet)
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {
  QL_CLASS(TXiRegimeEleve, TXiRegimeEleve_Base)

 public:
  Cardinal ChercherParLibelleLong(const String& ALibelleLong);
  Cardinal NumeroRegimeLibelleVide() { return ChercherParLibelleLong(String()); }
  std::vector<Cardinal> ListeParLibelleLong() { return IndexLibelleLong->ListeNumeros(); }
  bool EstInternat(Cardinal ANumero) const;
  bool AvecRepas(Cardinal ANumero, TypeGenreRepasEleve ARepas) const;
  bool AvecRepasMidi(Cardinal ANumero) const { return AvecRepas(ANumero, TypeGenreRepasEleve::RepasMidi); }
  bool AvecRepasSoir(Cardinal ANumero) const { return AvecRepas(ANumero, TypeGenreRepasEleve::RepasSoir); }
};

}  // namespace ql
