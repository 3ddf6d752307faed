#include "database/parameters/Type_ConfigurationImpressionServiceBulletin.h"

#include "database/parameters/OutilsParametres.h"

namespace ql {

Cardinal TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceBulletin& ensemble) {
  return OutilsParametres::EnsembleEnCardinal(ensemble);
}

TypeOptionsImpressionServiceBulletin TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(
    Cardinal valeur) {
  return OutilsParametres::CardinalEnEnsemble<TypeOptionsImpressionServiceBulletin>(valeur);
}

TypeOptionsImpressionServiceBulletin TMethodesOptionsImpressionServiceBulletin::Plein() {
  return CardinalEnEnsemble(0x1FF);
}

}  // namespace ql
