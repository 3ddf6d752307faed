// Accounts requested for people at the outside online education service, with their state.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_EtatVeraDud.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

struct TypeVeraDud {
  Cardinal Ident = 0;
  String Email;
  TypeMotDePasseCrypte MotDePasse;
  String Guid;  // given by the service once the account exists
  TypeEtatVeraDud Etat{};
  String Details;  // the last failure the service reported
  ByteBool Synchronise;
};
QL_RECORD(TypeVeraDud, Ident, Email, MotDePasse, Guid, Etat, Details, Synchronise)

class TXiVeraDud_Base : public TXiClientServeur<TypeVeraDud> {
  QL_CLASS(TXiVeraDud_Base, TXiClientServeur<TypeVeraDud>)

 public:
  TXiVeraDud_Base();

 protected:
  TIndexComparaison<TypeVeraDud>* IndexEtat;  // N (Etat)
};

class TXiVeraDud : public TXiVeraDud_Base {
  QL_CLASS(TXiVeraDud, TXiVeraDud_Base)

 public:
  // The engine's empty record (a zeroed password), synchronised.
  void InitialiserArticle(TypeVeraDud& AContenu) override;
  // Empty when N is no account.
  String LireEmail(Cardinal ANumero) const;
  // The protected empty password when N is no account.
  void LireMotDePasse(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const;
  // ELE_DemandeCreation when N is no account.
  TypeEtatVeraDud LireEtat(Cardinal ANumero) const;
};

}  // namespace ql
