// What the rights rules read of the connected user and of the users base, which the application
// frame's connected-user manager holds (it sits above this layer and installs an implementation,
// VerUtilisateurConnecte::DefinirSource). Without one: nobody logged in through the users base
// (full rights, the single-user case) in Modification access.
#pragma once

#include "foundation/stores/LoginCrypte.h"
#include "platform/rtl/String.h"

namespace ql {

struct TypeGroupeUtilisateurs;

class ISourceUtilisateurConnecte {
 public:
  virtual ~ISourceUtilisateurConnecte() = default;
  // The connected user's scrambled login; all zeros when nobody logged in through the users base.
  virtual void GetLogin(TypeLoginCrypte& ALogin) = 0;
  // The connected user's record number in the users table; 0 when none.
  virtual Cardinal GetNumeroUtilisateur() = 0;
  // The access kind recorded at connection: 0 full, 2 consultation only, 6 nobody.
  virtual Byte GetModeAcces() = 0;
  // False when the users base is not available (a login then counts as not found).
  virtual bool UtilisateurExiste(Cardinal ANumeroUtilisateur) = 0;
  // The user's group as the users base assigns it (the administrator always has the
  // administrators' group): its record number, 0 when none; AGroupe receives the record.
  virtual Cardinal GroupeDeLUtilisateur(Cardinal ANumeroUtilisateur, TypeGroupeUtilisateurs& AGroupe) = 0;
  // Whether the users base has a groups table.
  virtual bool AvecTableGroupes() = 0;
  // The group record of that name; 0 when none.
  virtual Cardinal GroupeDeNom(const String& ANom) = 0;
  // Grows at every change of the users and groups tables (the decoded rights are kept until it moves).
  virtual Cardinal CompteurModifications() = 0;
};

}  // namespace ql
