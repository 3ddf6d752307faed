// Pupils that no longer exist in the base but are named by history lines.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeEleveHistorique {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  TDateTime DateDeNaissance;
  String NumeroNational;
};
QL_RECORD(TypeEleveHistorique, Ident, Nom, Prenom, DateDeNaissance, NumeroNational)

class TXiEleveHistorique_Base : public TXiClientServeur<TypeEleveHistorique> {
  QL_CLASS(TXiEleveHistorique_Base, TXiClientServeur<TypeEleveHistorique>)

 public:
  TXiEleveHistorique_Base();

 protected:
  TIndexComparaison<TypeEleveHistorique>* IndexNomPrenomDate;  // U (Nom, Prenom, DateDeNaissance)
};

class TXiEleveHistorique : public TXiEleveHistorique_Base {
  QL_CLASS(TXiEleveHistorique, TXiEleveHistorique_Base)

 public:
  using TXiEleveHistorique_Base::TXiEleveHistorique_Base;

  Cardinal ChercherParNomPrenomDateDeNaissance(const String& ANom, const String& APrenom, TDateTime ADate);
};

}  // namespace ql
