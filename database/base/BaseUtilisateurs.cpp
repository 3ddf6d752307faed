#include "database/base/BaseUtilisateurs.h"

namespace ql {

TXiUtilisateurs::TXiUtilisateurs() { IndexLogin = DeclarerIndex(true, {u"LoginUtilisateur"}); }

TXiGroupesUtilisateurs::TXiGroupesUtilisateurs() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

TXiAffectationsGroupesUtilisateurs::TXiAffectationsGroupesUtilisateurs(TXiUtilisateurs* AUtilisateurs,
                                                                       TXiGroupesUtilisateurs* AGroupes)
    : FUtilisateurs(AUtilisateurs), FGroupes(AGroupes) {
  IndexContexteUtilisateur = DeclarerIndex(false, {u"CleContexte", u"NumeroUtilisateur"});
}

}  // namespace ql
