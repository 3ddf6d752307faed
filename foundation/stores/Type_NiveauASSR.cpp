#include "foundation/stores/Type_NiveauASSR.h"

namespace ql::Type_NiveauASSR {

TypeNiveauASSR NiveauASSRDepuisNiveaux(bool ANiveau1, bool ANiveau2) {
  if (ANiveau1) return ANiveau2 ? TypeNiveauASSR::ASSR_Tous : TypeNiveauASSR::ASSR_Niveau1;
  return ANiveau2 ? TypeNiveauASSR::ASSR_Niveau2 : TypeNiveauASSR::ASSR_Aucun;
}

}  // namespace ql::Type_NiveauASSR
