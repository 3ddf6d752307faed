#include "database/services/ImplServiceKel_ParametresPropriete.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresPropriete::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresPropriete::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresPropriete>(), TypeDeClient::Ordinaire);
}

void TServiceParametresPropriete::ModifierNomBaseVerdane(const String& ANomBaseVerdane) {
  TParametresPropriete& P = Parametres(GetBaseKel()->ParametresPropriete);
  P.SetNomBaseVerdane(ANomBaseVerdane);
}

void TServiceParametresPropriete::ModifierDateDerniereModification(TDateTime ADateDerniereModification) {
  TParametresPropriete& P = Parametres(GetBaseKel()->ParametresPropriete);
  P.SetDateDerniereModification(ADateDerniereModification);
}

void TServiceParametresPropriete::ModifierDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) {
  TParametresPropriete& P = Parametres(GetBaseKel()->ParametresPropriete);
  P.SetDateDerniereMAJSMS(ADateDerniereMAJSMS);
}

void TServiceParametresPropriete::ModifierDateCNIL(TDateTime ADate) {
  TParametresPropriete& P = Parametres(GetBaseKel()->ParametresPropriete);
  P.SetDateCNIL(ADate);
}

void TServiceParametresPropriete::ModifierDateReceptCNIL(TDateTime ADate) {
  TParametresPropriete& P = Parametres(GetBaseKel()->ParametresPropriete);
  P.SetDateReceptCNIL(ADate);
}

}  // namespace ql
