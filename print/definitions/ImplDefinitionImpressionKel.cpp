#include "print/definitions/ImplDefinitionImpressionKel.h"

namespace ql {

bool TDefinitionImpressionKel::Imprimer(const std::vector<String>& AIdentifiants, TObject* AAppelant) {
  return ImpressionAutorisee() && TDefinitionImpression::Imprimer(AIdentifiants, AAppelant);
}

}  // namespace ql
