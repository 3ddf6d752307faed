// Contracts, by unique code; the contract with the empty code is the default one.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeContrat {
  Cardinal Ident = 0;
  String Code;
  String CodeGestion;
  String LabelCourt;
  String LabelLong;
};
QL_RECORD(TypeContrat, Ident, Code, CodeGestion, LabelCourt, LabelLong)

class TXiContrat_Base : public TXiClientServeur<TypeContrat> {
  QL_CLASS(TXiContrat_Base, TXiClientServeur<TypeContrat>)

 public:
  TXiContrat_Base();

 protected:
  TIndexComparaison<TypeContrat>* IndexCode;  // U (Code)
};

struct TypeEtatContrat {
  Cardinal NumeroContratParDefaut = 0;
};

class TXiContrat : public TXiAvecEtat<TXiContrat_Base, TypeEtatContrat> {
  QL_CLASS(TXiContrat, TXiContrat_Base)

 public:
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroContratParDefaut(); }

  Cardinal ChercherParCode(const String& ACode);
  // Written by the initial-records manager; 0 until then.
  Cardinal NumeroContratParDefaut() const { return EtatPropre().NumeroContratParDefaut; }
  void SetNumeroContratParDefaut(Cardinal ANumero) { ModifierEtat(&TypeEtatContrat::NumeroContratParDefaut, ANumero); }
};

}  // namespace ql
