// Fuzz target of the parameter files: the base's parameter area read by the current layout and by
// the old layouts of the version the first byte chooses, every block of the product declared.
#include "engine/Demarrage.h"
#include "fuzz/BaseParametresFuzz.h"
#include "fuzz/Fuzz.h"

namespace fuzz_parametres {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&engine::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  auto base = fuzz::BaseParametres(donnees[0]);
  essai_parametres::Banc banc;
  banc.Brut(donnees + 1, static_cast<Integer>(taille - 1));
  banc.Debut();
  IPtr<IErreur> erreur;
  try {
    if (donnees[0] & 0x80)
      CreerPossede<TNetFichierParametresKelvra>(base.get(), nullptr)->LireParametres(banc.F.get(), erreur);
    else
      CreerPossede<TNetFichierParametresVER>(base.get(), nullptr)->LireParametres(banc.F.get(), erreur);
  } catch (std::exception&) {
  }
  return 0;
}

}  // namespace fuzz_parametres

QL_FUZZ_CIBLE(fuzz_parametres)
