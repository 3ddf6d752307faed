#include "print/Demarrage.h"

#include "app/Demarrage.h"
#include "platform/rtl/Units.h"
#include "print/definitions/ImplDefinitionImpressionClientVD.h"
#include "print/engine/Imprimante.h"
#include "print/frame/EcnInfosCreationService.h"

namespace ql::print {

void DeclarerUnites() {
  ql::app::DeclarerUnites();
  DeclarerUnite({"Imprimante", nullptr, &Imprimante::Finaliser});
  DeclarerUnite({"EcnInfosCreationService", nullptr, &EcnInfosCreationService::Finaliser});
  DeclarerUnite({"ImplDefinitionImpressionClientVD", &ImplDefinitionImpressionClientVD::Initialiser,
                 &ImplDefinitionImpressionClientVD::Finaliser});
}

}  // namespace ql::print
