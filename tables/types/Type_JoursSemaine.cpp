#include "tables/types/Type_JoursSemaine.h"

namespace ql {

TypeJoursSemaine TMethodesJoursSemaine::CardinalEnEnsemble(Cardinal AValeur) {
  TypeJoursSemaine jours;
  jours.Octets()[0] = Byte(AValeur & 0x7F);
  return jours;
}

Cardinal TMethodesJoursSemaine::EnsembleEnCardinal(const TypeJoursSemaine& AJours) {
  return Cardinal(AJours.Octets()[0] & 0x7F);
}

}  // namespace ql
