// The connected-user manager's interface, its accessors, and what it needs of a base: its users
// table, its rights and the login scrambling of the people tables.
#pragma once

#include <array>

#include "database/base/Type_GenreUtilisateur.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/stores/AssociationLoginHexaObjet.h"

namespace ql {

// What the manager reads of a base; implemented by the layer that owns the users table.
struct IAccesBaseUtilisateurs : virtual IInterface {
  QL_INTERFACE(IAccesBaseUtilisateurs, "{5B0E2D71-93C4-4E8A-A1F6-7D2C8B4E9F03}")
  // The record number of the user with that scrambled login (login index); 0 when none.
  virtual Cardinal NumeroUtilisateurParLogin(const TypeLoginCrypte& ALogin) = 0;
  // The record number of the user with that identifier; 0 when none.
  virtual Cardinal NumeroUtilisateurParIdent(Cardinal AIdent) = 0;
  // The super-user's record number; 0 when none.
  virtual Cardinal NumeroSuperUtilisateur() = 0;
  virtual bool LireUtilisateur(Cardinal ANumero, TypeUtilisateur& AUtilisateur) = 0;
  // False when the user's group cannot be read.
  virtual bool ADroit(Cardinal ANumero, Integer ADroit) = 0;
  virtual TypeLoginCrypte CrypterLogin(StringView ALogin) = 0;
  virtual String DecrypterMotDePasse(const TypeMotDePasseCrypte& AMotDePasse) = 0;
};

struct IGestionUtilisateurConnecte : virtual IInterface {
  QL_INTERFACE(IGestionUtilisateurConnecte, "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}")
  virtual bool GetAvecIdentSecondaire() = 0;
  virtual void GetLogin(TypeLoginCrypte& ALogin) = 0;
  virtual Cardinal GetIdentUtilisateur() = 0;
  virtual Cardinal GetNumeroUtilisateur() = 0;
  virtual Cardinal GetIdentSecondaire() = 0;
  virtual Cardinal GetIdentEffectif() = 0;
  virtual Byte GetModeAcces() = 0;
  virtual void GetEtat(Byte& AModeAcces, bool& AAvecIdentSecondaire, Cardinal& AIdentUtilisateur,
                       Cardinal& AIdentSecondaire) = 0;
  virtual void SetEtat(Byte AModeAcces, bool AAvecIdentSecondaire, Cardinal AIdentUtilisateur,
                       Cardinal AIdentSecondaire) = 0;
  virtual void ConnecterSuperUtilisateur() = 0;
  virtual void Reinitialiser() = 0;
  virtual bool EstSuperUtilisateur() = 0;
  virtual bool ADroit(Integer ADroit) = 0;
  // AErreur: 0 accepted, 3 wrong password, 4 unknown login.
  virtual bool VerifierIdentification(const TypeLoginCrypte& ALogin,
                                      const TypeMotDePasseCrypte& AMotDePasse, Byte& AErreur,
                                      Cardinal& ANumero) = 0;
};

// True, with the manager, when one is registered.
bool EssayerGetGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& AGestion);
// Whatever the registry gives (nil when nothing is registered).
IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();

}  // namespace ql
