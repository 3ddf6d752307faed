#include "tables/types/Type_EtatCours.h"

namespace ql {

TypePlaceEtDuree InitialiserPlaceEtDuree() {
  return PlaceEtDuree(0, 0, TypeGenrePeriode::SemaineAB, TypeDomaine{});
}

TypePlaceEtDuree PlaceEtDuree(Cardinal APlace, Cardinal ADuree, TypeGenrePeriode APeriode, const TypeDomaine& ADomaine) {
  TypePlaceEtDuree r{};
  r.Place = APlace;
  r.Duree = ADuree;
  r.Periode = APeriode;
  r.Domaine = ADomaine;
  return r;
}

}  // namespace ql
