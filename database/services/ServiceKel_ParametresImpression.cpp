#include "database/services/ServiceKel_ParametresImpression.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresImpression,
                       QL_METHODE(ModifierImprimerMoyenneGenerale, u"AImprimerMoyenneGenerale"),
                       QL_METHODE(ModifierImpressionAlarmeSurNombrePages, u"AAlarme"),
                       QL_METHODE(ModifierImpressionSeuilAlarmeSurNombrePages, u"ASeuilAlarme"),
                       QL_METHODE(ModifierParamImpServicesReleve, u"AImprimerAnnotation", u"AOptionsService", u"AOptionsSousService"),
                       QL_METHODE(ModifierParamImpBulletin, u"AImprimerAnnotation", u"AOptionsService", u"AOptionsSousService"))

IPtr<IServiceParametresImpression> GetServiceParametresImpression(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresImpression>(ARegistre);
}

}  // namespace ql
