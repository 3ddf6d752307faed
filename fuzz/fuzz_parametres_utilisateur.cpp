// Fuzz target of the user-parameter files: the input is a user's file in the users' folder of a
// base, loaded by the base's own frame (ChargerParametresUtilisateur) into a few settings.
#include "engine/Demarrage.h"
#include "fuzz/BaseParametresUtilisateurFuzz.h"
#include "fuzz/Fuzz.h"

namespace fuzz_parametres_utilisateur {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&engine::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::TBaseUtilisateurOuverte o;
  fuzz::EcrireFichier(o.Fichier(), donnees, taille);
  o.Base->ChargerParametresUtilisateur(o.Genre, o.Ident, nullptr);
  return 0;
}

}  // namespace fuzz_parametres_utilisateur

QL_FUZZ_CIBLE(fuzz_parametres_utilisateur)
