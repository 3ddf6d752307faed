#include "database/ProxiesServicesLocaux.h"

#include "database/ImplServiceKel_ParametresAbsenceEleve.h"
#include "database/ImplServiceKel_ParametresBrevet.h"
#include "database/ImplServiceKel_ParametresCalculateur.h"
#include "database/ImplServiceKel_ParametresContact.h"
#include "database/ImplServiceKel_ParametresDEP.h"
#include "database/ImplServiceKel_ParametresExportNotanet.h"
#include "database/ImplServiceKel_ParametresGEP.h"
#include "database/ImplServiceKel_ParametresIdentite.h"
#include "database/ImplServiceKel_ParametresImpression.h"
#include "database/ImplServiceKel_ParametresPrevisionnel.h"
#include "database/ImplServiceKel_ParametresPropriete.h"
#include "database/ImplServiceKel_ParametresRessources.h"
#include "database/ImplServiceKel_ParametresStatistiques.h"
#include "database/BaseXiVer.h"

namespace ql {

TProxiesServicesLocauxKel::TProxiesServicesLocauxKel(TBaseXiKel* ABaseXiKel, TNetBase* ANetBase)
    : TListeProxiesServicesInvocables() {
  // The parameter services, in the base's order.
  CreerService<TServiceParametresPrevisionnel>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresContact>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresRessources>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresDEP>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresBrevet>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresExportNotanet>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresPropriete>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresAbsenceEleve>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresCalculateur>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresGEP>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresStatistiques>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresIdentite>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresImpression>(this, ABaseXiKel, ANetBase);
}

TProxiesServicesLocauxVer::TProxiesServicesLocauxVer(TBaseXiVer* ABaseXiVer, TNetBase* ANetBase)
    : TProxiesServicesLocauxKel(ABaseXiVer, ANetBase) {}

}  // namespace ql
