#include "app/display/SourceUtilisateurConnecte.h"

namespace ql {

TSourceUtilisateurConnecte::TSourceUtilisateurConnecte(IGestionUtilisateurConnecte* AGestion,
                                                       IAccesBaseUtilisateurs* ABase)
    : FGestion(AGestion), FBase(ABase) {}

void TSourceUtilisateurConnecte::GetLogin(TypeLoginCrypte& ALogin) {
  if (FGestion) FGestion->GetLogin(ALogin);
  else ALogin = TypeLoginCrypte{};
}

Cardinal TSourceUtilisateurConnecte::GetNumeroUtilisateur() { return FGestion ? FGestion->GetNumeroUtilisateur() : 0; }

Byte TSourceUtilisateurConnecte::GetModeAcces() { return FGestion ? FGestion->GetModeAcces() : Byte(0); }

bool TSourceUtilisateurConnecte::UtilisateurExiste(Cardinal ANumeroUtilisateur) {
  TypeUtilisateur utilisateur;
  return FBase && ANumeroUtilisateur != 0 && FBase->LireUtilisateur(ANumeroUtilisateur, utilisateur);
}

// The users base of this edition gives no groups table: no user has a group.
Cardinal TSourceUtilisateurConnecte::GroupeDeLUtilisateur(Cardinal, TypeGroupeUtilisateurs&) { return 0; }

bool TSourceUtilisateurConnecte::AvecTableGroupes() { return false; }

Cardinal TSourceUtilisateurConnecte::GroupeDeNom(const String&) { return 0; }

// Nothing here changes the users base while the program runs.
Cardinal TSourceUtilisateurConnecte::CompteurModifications() { return 0; }

}  // namespace ql
