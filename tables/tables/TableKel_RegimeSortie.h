// Exit regimes under which pupils may leave the establishment; the default regime (empty code),
// found or created at each loading, can be neither modified nor deleted.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeRegimeSortie {
  Cardinal Ident = 0;
  String Code;
  String Description;
};
QL_RECORD(TypeRegimeSortie, Ident, Code, Description)

class TXiRegimeSortie_Base : public TXiClientServeur<TypeRegimeSortie> {
  QL_CLASS(TXiRegimeSortie_Base, TXiClientServeur<TypeRegimeSortie>)

 public:
  TXiRegimeSortie_Base();

 protected:
  TIndexComparaison<TypeRegimeSortie>* IndexCode;  // U (Code)
};

struct TypeEtatRegimeSortie {
  Cardinal NumeroRegimeSortieParDefaut = 0;
};

class TXiRegimeSortie : public TXiAvecEtat<TXiRegimeSortie_Base, TypeEtatRegimeSortie> {
  QL_CLASS(TXiRegimeSortie, TXiRegimeSortie_Base)

 public:
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroRegimeSortieParDefaut(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroRegimeSortieParDefaut(); }

  // The regime of that code (the initial-records step looks up the empty code); 0 when none.
  Cardinal ChercherParCode(const String& ACode);
  // Set by the initial-records step; not stored with the records.
  Cardinal NumeroRegimeSortieParDefaut() const { return EtatPropre().NumeroRegimeSortieParDefaut; }
  void SetNumeroRegimeSortieParDefaut(Cardinal ANumero) {
    ModifierEtat(&TypeEtatRegimeSortie::NumeroRegimeSortieParDefaut, ANumero);
  }
};

}  // namespace ql
