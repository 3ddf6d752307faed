#include "database/services/ServiceKel_ParametresImportTym.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresImportTym,
    QL_METHODE(ModifierFrequenceDActivation, u"AFrequenceDActivation"),
    QL_METHODE(ModifierHeureImport, u"AHeureImport"),
    QL_METHODE(ModifierIntervalleDImport, u"AIntervalleDImport"),
    QL_METHODE(ModifierRepertoireDeLecture, u"ARepertoireDeLecture"),
    QL_METHODE(ModifierDateGenerationTym, u"ADateGenerationTym", u"AIndice"),
    QL_METHODE(ModifierDateTimeProchainImportAutoTym, u"ADateTimeProchainImportAutoTym"),
    QL_METHODE(AjouterMessageDAlerteImportAutoTym, u"AMessageAlerteImportAutoTym"),
    QL_METHODE(ViderMessagesDAlerteImportAutoTym),
    QL_METHODE(ModifierImportAutomatiqueDe, u"AImportAutomatiqueDe"),
    QL_METHODE(ModifierIgnorerGAEV, u"AIgnorerGAEV"))

IPtr<IServiceParametresImportTym> GetServiceParametresImportTym(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresImportTym>(ARegistre);
}

}  // namespace ql
