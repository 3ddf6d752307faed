// The users of the user-administration base (outside this program: database/BaseUtilisateurs has
// its tables in the form in which it gives them), their kinds and the look-ups on them.
#pragma once

#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

enum class TypeGenreUtilisateur : Byte { GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard };
QL_ENUM(TypeGenreUtilisateur, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO, GU_Standard)

struct TypeUtilisateur {
  Cardinal Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = TypeGenreUtilisateur::GU_SuperUtilisateur;
  String NomUtilisateur;
  TypeLoginCrypte LoginUtilisateur;
  TypeMotDePasseCrypte MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  String Email;
  String IdentifiantLDAP;
  bool Synchronise = false;
  Cardinal NumeroVeraDud = 0;
};
QL_RECORD(TypeUtilisateur, Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateur, MotDePasse, MDPModifiable,
          AdminPotentiel, Email, IdentifiantLDAP, Synchronise, NumeroVeraDud)

class TXiUtilisateurs;

namespace Type_GenreUtilisateur {
bool LireUtilisateur(const TXiUtilisateurs& ATable, Cardinal ANumero, TypeUtilisateur& AUtilisateur);
// Raises EExceptionArticleInexistant for a number that is no user.
void LireUtilisateurExistant(const TXiUtilisateurs& ATable, Cardinal ANumero, TypeUtilisateur& AUtilisateur);
// 0 when no user has that login.
Cardinal ChercherUtilisateurParLogin(const TXiUtilisateurs& ATable, const TypeLoginCrypte& ALogin);
// Whether a user other than the super-user has a password.
bool ExisteMotDePasseUtilisateur(const TXiUtilisateurs& ATable);
}  // namespace Type_GenreUtilisateur

}  // namespace ql
