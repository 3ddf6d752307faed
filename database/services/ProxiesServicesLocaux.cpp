#include "database/services/ProxiesServicesLocaux.h"

#include "database/base/BaseXiVer.h"
#include "database/services/ImplServiceCP_FichierExterne.h"
#include "database/services/ImplServiceCP_RapportDImport.h"
#include "database/services/ImplServiceCP_VeraDud.h"
#include "database/services/ImplServiceKEL_ParametresLibelle.h"
#include "database/services/ImplServiceKel_GestionImportation.h"
#include "database/services/ImplServiceKel_InformationBase.h"
#include "database/services/ImplServiceKel_ParametresAbsenceEleve.h"
#include "database/services/ImplServiceKel_ParametresAnnee.h"
#include "database/services/ImplServiceKel_ParametresBrevet.h"
#include "database/services/ImplServiceKel_ParametresCalculateur.h"
#include "database/services/ImplServiceKel_ParametresConfiguration.h"
#include "database/services/ImplServiceKel_ParametresContact.h"
#include "database/services/ImplServiceKel_ParametresDEP.h"
#include "database/services/ImplServiceKel_ParametresExportNotanet.h"
#include "database/services/ImplServiceKel_ParametresGEP.h"
#include "database/services/ImplServiceKel_ParametresGrille.h"
#include "database/services/ImplServiceKel_ParametresIdentite.h"
#include "database/services/ImplServiceKel_ParametresImportTym.h"
#include "database/services/ImplServiceKel_ParametresImpression.h"
#include "database/services/ImplServiceKel_ParametresNotation.h"
#include "database/services/ImplServiceKel_ParametresPrevisionnel.h"
#include "database/services/ImplServiceKel_ParametresPropriete.h"
#include "database/services/ImplServiceKel_ParametresRessources.h"
#include "database/services/ImplServiceKel_ParametresStatistiques.h"
#include "database/services/ImplServiceKel_ParametresTachesAuto.h"
#include "engine/base/NetBase.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_RapportDImport.h"
#include "tables/tables/TableCP_VeraDud.h"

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
  // The year, grid, label, configuration, notation, automatic-task and timetable-import
  // parameter services, then the base's log, the import hook, import reports and accounts.
  CreerService<TServiceParametresAnnee>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresGrille>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresLibelle>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresConfiguration>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresNotation>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresTachesAuto>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceParametresImportTym>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceInformationBase>(this, ABaseXiKel, ANetBase);
  CreerService<TServiceGestionImportation>(this, ABaseXiKel, ANetBase);
  auto* fichiers = ABaseXiKel->GetTable<TXiFichierExterne>();
  if (auto* rapports = ABaseXiKel->GetTable<TXiRapportDImport>(); rapports && fichiers)
    CreerService<TServiceRapportDImport>(this, ABaseXiKel, rapports, fichiers);
  if (auto* comptes = ABaseXiKel->GetTable<TXiVeraDud>())
    CreerService<TServiceVeraDud>(this, ABaseXiKel, comptes);
  // The files kept beside the base, written by the service that keeps their rollback copies.
  if (fichiers)
    CreerService<TServiceFichierExterne>(this, ABaseXiKel, ANetBase ? static_cast<IControleBase*>(ANetBase) : nullptr,
                                         fichiers);
}

namespace {
TProxiesServicesLocauxVer::TCreationServices CreationServicesInstallee = nullptr;
}  // namespace

TProxiesServicesLocauxVer::TProxiesServicesLocauxVer(TBaseXiVer* ABaseXiVer, TNetBase* ANetBase)
    : TProxiesServicesLocauxKel(ABaseXiVer, ANetBase) {
  if (CreationServicesInstallee) CreationServicesInstallee(this, ABaseXiVer, ANetBase);
}

void TProxiesServicesLocauxVer::DefinirCreationServices(TCreationServices ACreation) {
  CreationServicesInstallee = ACreation;
}

}  // namespace ql
