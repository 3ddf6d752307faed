// The tables of the user-administration base (users, groups, assignments of users to groups) in
// the form in which that base gives them. The base itself, its storage and services, is not part
// of this program.
#pragma once

#include "database/base/Type_GenreAutorisation.h"
#include "database/base/Type_GenreUtilisateur.h"
#include "engine/tables/Xi.h"

namespace ql {

// The users, with the numbers of the two reserved users and an index on the login.
class TXiUtilisateurs : public TXiClientServeur<TypeUtilisateur> {
  QL_CLASS(TXiUtilisateurs, TXiClientServeur<TypeUtilisateur>)

 public:
  TXiUtilisateurs();
  Cardinal NumeroSuperUtilisateur = 0;
  Cardinal NumeroSecondUtilisateurReserve = 0;
  TIndexComparaison<TypeUtilisateur>* IndexLogin;  // U (LoginUtilisateur), logins by their clear texts
};

// The groups, with the number of the administrators' group and an index on the name.
class TXiGroupesUtilisateurs : public TXiClientServeur<TypeGroupeUtilisateurs> {
  QL_CLASS(TXiGroupesUtilisateurs, TXiClientServeur<TypeGroupeUtilisateurs>)

 public:
  TXiGroupesUtilisateurs();
  Cardinal NumeroGroupeAdministrateurs = 0;
  TIndexComparaison<TypeGroupeUtilisateurs>* IndexNom;  // U (Nom)
};

// The assignments, over the users and groups tables they name.
class TXiAffectationsGroupesUtilisateurs : public TXiClientServeur<TypeAffectationGroupeUtilisateurs> {
  QL_CLASS(TXiAffectationsGroupesUtilisateurs, TXiClientServeur<TypeAffectationGroupeUtilisateurs>)

 public:
  TXiAffectationsGroupesUtilisateurs(TXiUtilisateurs* AUtilisateurs, TXiGroupesUtilisateurs* AGroupes);
  TXiUtilisateurs* Utilisateurs() const { return FUtilisateurs; }
  TXiGroupesUtilisateurs* Groupes() const { return FGroupes; }
  TIndexComparaison<TypeAffectationGroupeUtilisateurs>* IndexContexteUtilisateur;  // (CleContexte, NumeroUtilisateur)

 private:
  TXiUtilisateurs* FUtilisateurs;
  TXiGroupesUtilisateurs* FGroupes;
};

}  // namespace ql
