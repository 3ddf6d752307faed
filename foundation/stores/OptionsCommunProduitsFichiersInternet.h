// The developer options of the products' Internet files: one process-wide record, set to its
// defaults when the unit starts.
#pragma once

#include <vector>

#include "foundation/stores/OptionsWrapper.h"

namespace ql {

// The member initialisers are the defaults.
struct TypeOptionsCommunProduitsFichiersInternet {
  struct TypeOffuscateur {
    Boolean ActiverOffuscateurJs = false;
    Boolean ActiverOffuscateurCss = false;
    Boolean ActiverTrace = false;
    Boolean SupprimerCommentaires = false;
    Boolean SupprimerCaracteresInutile = false;
    Boolean SupprimerAssert = false;
    Boolean SupprimerZonesDebug = false;
    Integer MaxCaracteresLigne = 8000;
  };

  Boolean ActiverRegroupement = true;
  Boolean ActiverLectureRessource = true;
  Boolean InclureFichiersDebug = false;
  TypeOffuscateur Offuscateur;
};

namespace OptionsCommunProduitsFichiersInternet {

inline constexpr const Char* NomOptions = u"Options CommunProduits Fichiers Internet";

const TypeOptionsCommunProduitsFichiersInternet& OptionsParDefaut();
// The process-wide options.
extern TypeOptionsCommunProduitsFichiersInternet Options;

// The option fields with their descriptions.
const std::vector<TypeInfoOpt>& Description();

// Unit start-up: the options receive their defaults.
void Initialiser();

}  // namespace OptionsCommunProduitsFichiersInternet
}  // namespace ql
