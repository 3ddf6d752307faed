#include "tables/types/Type_IncompatibiliteMatiereClasse.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

bool IncompatibilitesCompatibles(TypeIncompatibiliteMatiereClasse A, TypeIncompatibiliteMatiereClasse B) {
  using I = TypeIncompatibiliteMatiereClasse;
  if (A == B) return false;
  if (A == I::OrdreHebdo || A == I::SuccessionImposee || B == I::OrdreHebdo || B == I::SuccessionImposee) {
    if (A == I::DeuxJours || A == I::OrdreHebdo) return B == I::SuccessionImposee;
    if (A == I::SuccessionImposee) return B == I::OrdreHebdo || B == I::DeuxJours;
    return false;
  }
  switch (A) {
    case I::MemeDemiJournee:
      return B != I::MaxHJournee;
    case I::SuccessionInterdite:
      return B != I::MaxHDemiJournee && B != I::MaxHJournee;
    case I::MaxHDemiJournee:
      return B != I::SuccessionInterdite && B != I::MaxHJournee;
    case I::MaxHJournee:
      return B != I::MemeDemiJournee && B != I::SuccessionInterdite && B != I::MaxHDemiJournee;
    case I::MemeJournee:
    case I::DeuxJours:
      return true;
    default:
      return false;
  }
}

String LibelleCourtSuccessionImposee(TypeGenreSuccessionImposee AGenre) {
  static constexpr StringView libelles[] = {u"", u"1/2 jou.", u"1 jou."};
  return String(OutilsTables::LibelleEnum(libelles, Integer(AGenre)));
}

String LibelleLongSuccessionImposee(TypeGenreSuccessionImposee AGenre) {
  static constexpr StringView libelles[] = {u"Aucun", u"demi-journée successive", u"journée successive"};
  return String(OutilsTables::LibelleEnum(libelles, Integer(AGenre)));
}

}  // namespace ql
