#include "database/base/Type_GenreAutorisation.h"

#include "database/base/BaseUtilisateurs.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Type_GenreAutorisation {

bool LireGroupeUtilisateurs(const TXiGroupesUtilisateurs& ATable, Cardinal ANumero, TypeGroupeUtilisateurs& AGroupe) {
  return ATable.Lire(ANumero, AGroupe);
}

void LireGroupeUtilisateursExistant(const TXiGroupesUtilisateurs& ATable, Cardinal ANumero,
                                    TypeGroupeUtilisateurs& AGroupe) {
  ATable.LireVerifie(ANumero, AGroupe);
}

bool EstGroupeAdministrateur(const TXiGroupesUtilisateurs& ATable, Cardinal ANumero) {
  TypeGroupeUtilisateurs groupe;
  LireGroupeUtilisateursExistant(ATable, ANumero, groupe);
  return groupe.Autorisations == TypeGenreAutorisation::GA_Admin;
}

Cardinal ChercherGroupeParNom(const TXiGroupesUtilisateurs& ATable, const String& ANom) {
  return OutilsTables::ChercherPar(ATable.IndexNom, &TypeGroupeUtilisateurs::Nom, ANom);
}

namespace {
namespace autorisations {
// The group record of the user's assignment for the key; null when it has none or the group is gone.
const TypeGroupeUtilisateurs* GroupeAffecte(const TXiAffectationsGroupesUtilisateurs& ATable, Cardinal AUtilisateur,
                                            Cardinal ACle) {
  const Cardinal affectation =
      OutilsTables::ChercherPar(ATable.IndexContexteUtilisateur, &TypeAffectationGroupeUtilisateurs::CleContexte, ACle,
                                &TypeAffectationGroupeUtilisateurs::NumeroUtilisateur, AUtilisateur);
  const TypeAffectationGroupeUtilisateurs* a = OutilsTables::ContenuSiExiste(ATable, affectation);
  return a ? OutilsTables::ContenuSiExiste(*ATable.Groupes(), a->NumeroGroupe) : nullptr;
}
}  // namespace autorisations
}  // namespace

Cardinal GroupeUtilisateur(const TXiAffectationsGroupesUtilisateurs& ATable, Cardinal AUtilisateur, Cardinal ACle) {
  if (AUtilisateur == ATable.Utilisateurs()->NumeroSuperUtilisateur) return ATable.Groupes()->NumeroGroupeAdministrateurs;
  const Cardinal affectation =
      OutilsTables::ChercherPar(ATable.IndexContexteUtilisateur, &TypeAffectationGroupeUtilisateurs::CleContexte, ACle,
                                &TypeAffectationGroupeUtilisateurs::NumeroUtilisateur, AUtilisateur);
  return OutilsTables::Champ(ATable, affectation, &TypeAffectationGroupeUtilisateurs::NumeroGroupe);
}

Cardinal LireGroupeUtilisateur(const TXiAffectationsGroupesUtilisateurs& ATable, Cardinal AUtilisateur, Cardinal ACle,
                               TypeGroupeUtilisateurs& AGroupe) {
  const Cardinal groupe = GroupeUtilisateur(ATable, AUtilisateur, ACle);
  if (groupe != 0) LireGroupeUtilisateursExistant(*ATable.Groupes(), groupe, AGroupe);
  return groupe;
}

TypeGenreAutorisation GenreAutorisationUtilisateur(const TXiAffectationsGroupesUtilisateurs& ATable,
                                                   Cardinal AUtilisateur, Cardinal ACle) {
  const TXiUtilisateurs& utilisateurs = *ATable.Utilisateurs();
  if (!utilisateurs.ArticleExiste(AUtilisateur)) return TypeGenreAutorisation::GA_Consult;
  const TypeGroupeUtilisateurs* groupe =
      AUtilisateur == utilisateurs.NumeroSuperUtilisateur
          ? OutilsTables::ContenuSiExiste(*ATable.Groupes(), ATable.Groupes()->NumeroGroupeAdministrateurs)
          : autorisations::GroupeAffecte(ATable, AUtilisateur, ACle);
  return groupe ? groupe->Autorisations : TypeGenreAutorisation::GA_Consult;
}

bool EstAdministrateur(const TXiAffectationsGroupesUtilisateurs& ATable, Cardinal AUtilisateur, Cardinal ACle) {
  const TXiUtilisateurs& utilisateurs = *ATable.Utilisateurs();
  if (AUtilisateur == utilisateurs.NumeroSecondUtilisateurReserve) return false;
  if (AUtilisateur == utilisateurs.NumeroSuperUtilisateur) return true;
  const TypeGroupeUtilisateurs* groupe = autorisations::GroupeAffecte(ATable, AUtilisateur, ACle);
  return groupe && groupe->Autorisations == TypeGenreAutorisation::GA_Admin;
}

}  // namespace Type_GenreAutorisation
}  // namespace ql
