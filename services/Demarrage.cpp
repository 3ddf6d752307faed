#include "services/Demarrage.h"

#include "business/Demarrage.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ProxiesServicesLocaux.h"
#include "platform/rtl/Units.h"
#include "services/impl/ImplServiceKel_Appreciation.h"
#include "services/impl/ImplServiceKel_AppreciationAnnuelle.h"
#include "services/impl/ImplServiceKel_AppreciationGenerique.h"
#include "services/impl/ImplServiceKel_ClasseHistorique.h"
#include "services/impl/ImplServiceKel_Devoir.h"
#include "services/impl/ImplServiceKel_Mention.h"
#include "services/impl/ImplServiceKel_NoteDEleve.h"
#include "services/impl/ImplServiceKel_NoteExamen.h"
#include "services/impl/ImplServiceKel_RelationClasseMatiere.h"
#include "services/impl/ImplServiceKel_RelationDevoirService.h"
#include "services/impl/ImplServiceKel_RelationMatiereEleve.h"
#include "services/impl/ImplServiceKel_RelationEleveService.h"
#include "services/impl/ImplServiceKel_RelationNiveauPeriodeNotation.h"
#include "services/impl/ImplServiceKel_RelationPeriodeNotationClasse.h"
#include "services/impl/ImplServiceKel_RelationPeriodeNotationEleve.h"
#include "services/impl/ImplServiceKel_RelationProfMetaMatiere.h"
#include "services/toolkit/ResultatBaseKel.h"

namespace ql::services {

void CreerServicesEcole(TListeProxiesServicesInvocables* ARegistre, TBaseXiVer* ABase, TNetBase* ANetBase) {
  CreerService<TServiceRelationProfMetaMatiere>(ARegistre, ABase, ANetBase);
  CreerService<TServiceNoteDEleve>(ARegistre, ABase, ANetBase);
  CreerService<TServiceDevoir>(ARegistre, ABase, ANetBase);
  CreerService<TServiceRelationDevoirService>(ARegistre, ABase, ANetBase);
  CreerService<TServiceNoteExamen>(ARegistre, ABase, ANetBase);
  CreerService<TServiceRelationEleveService>(ARegistre, ABase, ANetBase);
  CreerService<TServiceRelationPeriodeNotationClasse>(ARegistre, ABase, ANetBase);
  CreerService<TServiceRelationPeriodeNotationEleve>(ARegistre, ABase, ANetBase);
  CreerService<TServiceRelationNiveauPeriodeNotation>(ARegistre, ABase, ANetBase);
  CreerService<TServiceClasseHistorique>(ARegistre, ABase, ANetBase);
  CreerService<TServiceRelationClasseMatiere>(ARegistre, ABase, ANetBase);
  CreerService<TServiceRelationMatiereEleve>(ARegistre, ABase, ANetBase);
  CreerService<TServiceAppreciation>(ARegistre, ABase, ANetBase);
  CreerService<TServiceAppreciationAnnuelle>(ARegistre, ABase, ANetBase);
  CreerService<TServiceMention>(ARegistre, ABase, ANetBase);
  CreerService<TServiceAppreciationGenerique>(ARegistre, ABase, ANetBase);
}

namespace {
void InstallerServicesEcole() { TProxiesServicesLocauxVer::DefinirCreationServices(&CreerServicesEcole); }
void RetirerServicesEcole() { TProxiesServicesLocauxVer::DefinirCreationServices(nullptr); }
}  // namespace

void DeclarerUnites() {
  business::DeclarerUnites();
  DeclarerUnite({"ResultatBaseKel", &ResultatBaseKel::Initialiser, &ResultatBaseKel::Finaliser});
  DeclarerUnite({"ImplServiceKel_RelationMatiereEleve", &ImplServiceKel_RelationMatiereEleve::Initialiser,
                 &ImplServiceKel_RelationMatiereEleve::Finaliser});
  DeclarerUnite({"ServicesEcole", &InstallerServicesEcole, &RetirerServicesEcole});
}

}  // namespace ql::services
