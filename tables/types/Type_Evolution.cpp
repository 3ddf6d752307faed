#include "tables/types/Type_Evolution.h"

namespace ql {

TypeEvolution EvolutionDepuisSigne(StringView ASigne) {
  if (ASigne == u"=") return TypeEvolution::sTable;
  if (ASigne == u"+") return TypeEvolution::Hausse;
  if (ASigne == u"-") return TypeEvolution::Baisse;
  return TypeEvolution::Vide;
}

String SigneDeEvolution(TypeEvolution AEvolution) {
  switch (AEvolution) {
    case TypeEvolution::Hausse:
      return u"+";
    case TypeEvolution::sTable:
      return u"=";
    case TypeEvolution::Baisse:
      return u"-";
    default:
      return String();
  }
}

}  // namespace ql
