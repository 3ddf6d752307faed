#include "app/display/GestionUtilisateurConnecte.h"

namespace ql {

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(IAccesBaseUtilisateurs* ABase)
    : TObjetInterfacable(true), FBase(ABase) {
  Reinitialiser();
}

// Without a base there is no scrambler: the empty login is all zeros.
TypeLoginCrypte TGestionUtilisateurConnecte::LoginVide() {
  return FBase ? FBase->CrypterLogin(u"") : TypeLoginCrypte{};
}

void TGestionUtilisateurConnecte::Reinitialiser() {
  FAvecIdentSecondaire = false;
  FIdentUtilisateur = 0;
  FLogin = LoginVide();
  FIdentSecondaire = 0;
  FModeAcces = 6;
}

Cardinal TGestionUtilisateurConnecte::GetNumeroUtilisateur() {
  return FBase && FIdentUtilisateur != 0 ? FBase->NumeroUtilisateurParIdent(FIdentUtilisateur) : 0;
}

void TGestionUtilisateurConnecte::GetEtat(Byte& AModeAcces, bool& AAvecIdentSecondaire,
                                          Cardinal& AIdentUtilisateur, Cardinal& AIdentSecondaire) {
  AModeAcces = FModeAcces;
  AAvecIdentSecondaire = FAvecIdentSecondaire;
  AIdentUtilisateur = FIdentUtilisateur;
  AIdentSecondaire = FIdentSecondaire;
}

void TGestionUtilisateurConnecte::SetEtat(Byte AModeAcces, bool AAvecIdentSecondaire,
                                          Cardinal AIdentUtilisateur, Cardinal AIdentSecondaire) {
  FModeAcces = AModeAcces;
  FAvecIdentSecondaire = AAvecIdentSecondaire;
  FIdentUtilisateur = AIdentUtilisateur;
  FIdentSecondaire = AIdentSecondaire;
  FLogin = LoginVide();
  TypeUtilisateur u;
  if (FBase) {
    const Cardinal n = FBase->NumeroUtilisateurParIdent(AIdentUtilisateur);
    if (n != 0 && FBase->LireUtilisateur(n, u)) FLogin = u.LoginUtilisateur;
  }
}

void TGestionUtilisateurConnecte::ConnecterSuperUtilisateur() {
  FModeAcces = 0;
  FAvecIdentSecondaire = false;
  FIdentSecondaire = 0;
  FLogin = LoginVide();
  TypeUtilisateur u;
  const Cardinal n = FBase ? FBase->NumeroSuperUtilisateur() : 0;
  if (n != 0 && FBase->LireUtilisateur(n, u)) {
    FIdentUtilisateur = u.Ident;
    FLogin = u.LoginUtilisateur;
  } else {
    FIdentUtilisateur = 0;
  }
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
  const Cardinal n = GetNumeroUtilisateur();
  TypeUtilisateur u;
  return n != 0 && FBase->LireUtilisateur(n, u) &&
         u.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::ADroit(Integer ADroit) {
  const Cardinal n = GetNumeroUtilisateur();
  return n != 0 && FBase->ADroit(n, ADroit);
}

bool TGestionUtilisateurConnecte::VerifierIdentification(const TypeLoginCrypte& ALogin,
                                                         const TypeMotDePasseCrypte& AMotDePasse,
                                                         Byte& AErreur, Cardinal& ANumero) {
  ANumero = FBase ? FBase->NumeroUtilisateurParLogin(ALogin) : 0;
  TypeUtilisateur u;
  if (ANumero == 0 || !FBase->LireUtilisateur(ANumero, u)) {
    AErreur = 4;
    return false;
  }
  const bool egal =
      FBase->DecrypterMotDePasse(u.MotDePasse) == FBase->DecrypterMotDePasse(AMotDePasse);
  AErreur = egal ? 0 : 3;
  return egal;
}

}  // namespace ql
