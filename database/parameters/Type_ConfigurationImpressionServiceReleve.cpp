#include "database/parameters/Type_ConfigurationImpressionServiceReleve.h"

#include "database/parameters/OutilsParametres.h"

namespace ql {

Cardinal TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceReleve& ensemble) {
  return OutilsParametres::EnsembleEnCardinal(ensemble);
}

TypeOptionsImpressionServiceReleve TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(
    Cardinal valeur) {
  return OutilsParametres::CardinalEnEnsemble<TypeOptionsImpressionServiceReleve>(valeur);
}

TypeOptionsImpressionServiceReleve TMethodesOptionsImpressionServiceReleve::Plein() {
  return CardinalEnEnsemble(0xFF);
}

}  // namespace ql
