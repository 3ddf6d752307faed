#include "database/base/Type_GenreUtilisateur.h"

#include "database/base/BaseUtilisateurs.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Type_GenreUtilisateur {

bool LireUtilisateur(const TXiUtilisateurs& ATable, Cardinal ANumero, TypeUtilisateur& AUtilisateur) {
  return ATable.Lire(ANumero, AUtilisateur);
}

void LireUtilisateurExistant(const TXiUtilisateurs& ATable, Cardinal ANumero, TypeUtilisateur& AUtilisateur) {
  ATable.LireVerifie(ANumero, AUtilisateur);
}

Cardinal ChercherUtilisateurParLogin(const TXiUtilisateurs& ATable, const TypeLoginCrypte& ALogin) {
  return OutilsTables::ChercherPar(ATable.IndexLogin, &TypeUtilisateur::LoginUtilisateur, ALogin);
}

bool ExisteMotDePasseUtilisateur(const TXiUtilisateurs& ATable) {
  for (const Cardinal n : ATable.ListeNumerosArticles()) {
    if (n == ATable.NumeroSuperUtilisateur) continue;
    const TypeUtilisateur* u = OutilsTables::ContenuSiExiste(ATable, n);
    if (u && !DecrypterMotDePasse(u->MotDePasse).empty()) return true;
  }
  return false;
}

}  // namespace Type_GenreUtilisateur
}  // namespace ql
