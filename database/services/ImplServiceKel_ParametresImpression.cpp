#include "database/services/ImplServiceKel_ParametresImpression.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresImpression::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresImpression::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresImpression>(), TypeDeClient::Ordinaire);
}

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
  TParametresImpression& P = Parametres(GetBaseKel()->ParametresImpression);
  P.SetImprimerMoyenneGenerale(AImprimerMoyenneGenerale);
}

void TServiceParametresImpression::ModifierImpressionAlarmeSurNombrePages(bool AAlarme) {
  TParametresImpression& P = Parametres(GetBaseKel()->ParametresImpression);
  P.SetImpressionAlarmeSurNombrePages(AAlarme);
}

void TServiceParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal ASeuilAlarme) {
  TParametresImpression& P = Parametres(GetBaseKel()->ParametresImpression);
  P.SetImpressionSeuilAlarmeSurNombrePages(ASeuilAlarme);
}

void TServiceParametresImpression::ModifierParamImpServicesReleve(bool AImprimerAnnotation, const TypeOptionsImpressionServiceReleve& AOptionsService, const TypeOptionsImpressionServiceReleve& AOptionsSousService) {
  TParametresImpression& P = Parametres(GetBaseKel()->ParametresImpression);
  P.SetParamImpServicesReleve(AImprimerAnnotation, AOptionsService, AOptionsSousService);
}

void TServiceParametresImpression::ModifierParamImpBulletin(bool AImprimerAnnotation, const TypeOptionsImpressionServiceBulletin& AOptionsService, const TypeOptionsImpressionServiceBulletin& AOptionsSousService) {
  TParametresImpression& P = Parametres(GetBaseKel()->ParametresImpression);
  P.SetParamImpBulletin(AImprimerAnnotation, AOptionsService, AOptionsSousService);
}

}  // namespace ql
