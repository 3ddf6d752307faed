// Fuzz target of the old blocks of the parameter file: the timetable block ("TYM") and the
// establishment block ("IET") of the layouts before the current one, read for the version the
// first byte chooses, and the establishment record decoded from its 950 bytes.
#include "engine/Demarrage.h"
#include "engine/versions/NetParametresKel_InfosEtablissementVERAvantKelvra.h"
#include "engine/versions/NetParametresKel_TymAvantKelvra.h"
#include "fuzz/BaseParametresFuzz.h"
#include "fuzz/Fuzz.h"

namespace fuzz_blocs_anciens {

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
  try {
    if (donnees[0] & 0x80)
      CreerPossede<TNetParametresInfosEtablissementVERAvantKelvra>(base.get())->Lire(banc.F.get());
    else
      CreerPossede<TNetParametresTymAvantKelvra>(base.get())->Lire(banc.F.get());
  } catch (std::exception&) {
  }
  if (taille > 950) TNetParametresInfosEtablissementVERAvantKelvra::DecoderEnregistrement(donnees + 1);
  return 0;
}

}  // namespace fuzz_blocs_anciens

QL_FUZZ_CIBLE(fuzz_blocs_anciens)
