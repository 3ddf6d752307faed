#include "database/services/ImplServiceKel_ParametresContact.h"

#include "database/services/ServiceKel_Coordonnees.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/parameters/ParametresKel_Contact.h"

namespace ql {

void TServiceParametresContact::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresContact::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresContact>(),
                   TypeDeClient::Ordinaire);
}

void TServiceParametresContact::ModifierIndicatifTelephonique(const String& AIndicatifTelephonique,
                                                              bool AMiseAjourDonnees) {
  TGardeTransaction transaction(*this);
  TParametresContact& P = Parametres(GetBaseKel()->ParametresContact);
  if (AMiseAjourDonnees) {
    const IPtr<IServiceCoordonnees> coordonnees = ServiceRequis<IServiceCoordonnees>();
    // Its result is not looked at: a failure raises, since it stops at the first error.
    coordonnees->MettreAJourIndicatifsTelephonique(P.GetIndicatifTelephonique(), AIndicatifTelephonique,
                                                   TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  }
  P.SetIndicatifTelephonique(AIndicatifTelephonique);
  transaction.Valider();
}

}  // namespace ql
