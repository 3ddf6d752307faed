// The user groups of the user-administration base and the assignments of users to groups, with
// the look-ups the connected-user manager, the password dialog and the copy services use to find
// a group and a user's authorisation kind. The user-administration base itself (its storage, its
// services) is not part of this program: the tables here are the form in which it gives them.
#pragma once

#include <vector>

#include "database/base/Type_GenreUtilisateur.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// What the members of a group may do.
enum class TypeGenreAutorisation : Byte { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };
QL_ENUM(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)

struct TypeGroupeUtilisateurs {
  Cardinal Ident = 0;
  String Nom;
  TypeGenreAutorisation Autorisations = TypeGenreAutorisation::GA_Admin;
  std::vector<Byte> Droits;
  bool DeconnexionAuto = false;
  Cardinal DelaiDeconnexion = 0;
  bool Synchronise = false;
  Cardinal NumeroVeraDud = 0;
};
QL_RECORD(TypeGroupeUtilisateurs, Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion, Synchronise,
          NumeroVeraDud)

// A user's group for a context key (given by the caller).
struct TypeAffectationGroupeUtilisateurs {
  Cardinal Ident = 0;
  Cardinal CleContexte = 0;
  Cardinal NumeroUtilisateur = 0;
  Cardinal NumeroGroupe = 0;
};
QL_RECORD(TypeAffectationGroupeUtilisateurs, Ident, CleContexte, NumeroUtilisateur, NumeroGroupe)

class TXiGroupesUtilisateurs;
class TXiAffectationsGroupesUtilisateurs;

namespace Type_GenreAutorisation {
bool LireGroupeUtilisateurs(const TXiGroupesUtilisateurs& ATable, Cardinal ANumero, TypeGroupeUtilisateurs& AGroupe);
// Raises EExceptionArticleInexistant for a number that is no group.
void LireGroupeUtilisateursExistant(const TXiGroupesUtilisateurs& ATable, Cardinal ANumero,
                                    TypeGroupeUtilisateurs& AGroupe);
// Raises EExceptionArticleInexistant for a number that is no group.
bool EstGroupeAdministrateur(const TXiGroupesUtilisateurs& ATable, Cardinal ANumero);
// 0 when no group has that name.
Cardinal ChercherGroupeParNom(const TXiGroupesUtilisateurs& ATable, const String& ANom);

// The super-user's group is the administrators'; another user's, that of its assignment for the
// key (0 when it has none).
Cardinal GroupeUtilisateur(const TXiAffectationsGroupesUtilisateurs& ATable, Cardinal AUtilisateur, Cardinal ACle);
// GroupeUtilisateur, and the group's record when it is not 0 (raises when that group is gone).
Cardinal LireGroupeUtilisateur(const TXiAffectationsGroupesUtilisateurs& ATable, Cardinal AUtilisateur, Cardinal ACle,
                               TypeGroupeUtilisateurs& AGroupe);
// GA_Consult for anyone who is no user, has no assignment for the key, or whose group is gone.
TypeGenreAutorisation GenreAutorisationUtilisateur(const TXiAffectationsGroupesUtilisateurs& ATable,
                                                   Cardinal AUtilisateur, Cardinal ACle);
// Always for the super-user, never for the second reserved user; else a group of kind GA_Admin.
bool EstAdministrateur(const TXiAffectationsGroupesUtilisateurs& ATable, Cardinal AUtilisateur, Cardinal ACle);
}  // namespace Type_GenreAutorisation

}  // namespace ql
