#include "screens/files/GestionnaireFichierClients.h"

#include "app/frame/ApplicationQuillary.h"
#include "app/frame/ObjRegistre.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/I_FichesPrincipales.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/services/ServiceKel_InformationBase.h"
#include "engine/base/NetBase.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/containers/Type_InformationBase.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "screens/main/EcnMenus.h"
#include "tables/tables/TableKel_InformationBase.h"

namespace ql {

namespace GestionnaireFichierClients {

bool VersionAEnregistrer(const TypeVersion& AVersion) {
  const TypeVersion v = Type_Version::TronquerVersion(AVersion, 3);
  return Type_Version::VersionInferieure(v, Type_Version::FabriqueVersion({21, 0, 0}, v.NomApplication));
}

bool CreerInformationBaseVersion(TNetBase* ANetBase, Byte ACode, const TypeVersion& AVersion) {
  try {
    TListeProxiesServicesInvocables* registre = ANetBase ? ANetBase->GetListeProxies() : nullptr;
    const IPtr<IServiceInformationBase> service = registre ? GetServiceInformationBase(registre) : nullptr;
    if (!service) return false;
    TypeInformationBase information;
    information.Operation = static_cast<TypeInfoBaseOperation>(ACode);
    information.ResultatOperation = TypeInfoBaseResultatOperation::IBR_Ok;
    Type_InformationBase::InfoBaseDepuisVersion(AVersion, information.BaseInfo);
    Cardinal cree = 0;
    service->CreerSurModele(information, false, cree);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool EnregistrerVersionAncienne(TNetBase* ANetBase, const TypeVersion& AVersion) {
  // Code 3: the base was converted from the version it was written with.
  return ANetBase && VersionAEnregistrer(AVersion) && Seams().EnregistrerVersion(ANetBase, 3, AVersion);
}

namespace {
TSeams SeamsParDefaut() {
  TSeams s;
  s.EnregistrerVersion = &CreerInformationBaseVersion;
  s.RafraichirMenusBase = [] {
    if (TFicheMenus* menus = EcnMenus::FicheMenus()) {
      menus->RafraichirListesReouvrir();
      menus->ActualiserMenuGeneral();
    }
  };
  // The window reads the base's displayed name itself.
  s.DefinirTitreBase = [](const String&) {
    if (auto* application = dynamic_cast<TApplicationQuillary*>(ApplicationOrvane::InstanceSiDeclaree()))
      if (IEcranPrincipal* fenetre = application->EcranPrincipal()) fenetre->MettreAJourTitre();
  };
  s.ReinitialiserCriteresListes = [] {};
  s.UnAutreProfesseurEstConnecte = [] { return false; };
  s.MettreAJourModeAcces = [](bool) {};
  s.AbonnerReglesSuppression = [](TNetBase*) {};
  return s;
}
}  // namespace

TSeams& Seams() {
  static TSeams s = SeamsParDefaut();
  return s;
}

void ReinitialiserSeams() { Seams() = SeamsParDefaut(); }

}  // namespace GestionnaireFichierClients

void TGestionnaireFichierClients::TraiterApresLecture(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut) {
  TGestionnaireFichier::TraiterApresLecture(AAvecNettoyage, ANomFichierFinalParDefaut);
  GestionnaireFichierClients::EnregistrerVersionAncienne(GetNetBase(), GetVersion());
}

void TGestionnaireFichierClients::TraiterAvantEnregistrement() {
  TGestionnaireFichier::TraiterAvantEnregistrement();
  // Only the interface's base is ever saved by this edition.
  if (GetNetBase() && GetNetBase()->GetNumeroBase() != 0)
    LeverAvecMessage<EExceptionNet>(String(GestionnaireFichierClients::SErreurEnregistrement));
}

void TGestionnaireFichierClients::TraiterApresEnregistrement() {
  TGestionnaireFichier::TraiterApresEnregistrement();
  auto* tables = GetNetBase() ? dynamic_cast<TBaseXiKel*>(GetNetBase()->GetBaseXi()) : nullptr;
  TParametresMonoposte* parametres = tables ? tables->ParametresMonoposte : nullptr;
  if (!parametres) return;
  const Cardinal n = parametres->GetNombreEnregistrements() + 1;
  parametres->SetNombreEnregistrements(n);
  if (n % GestionnaireFichierClients::PeriodeSauvegarde == 0) EnregistrerFichierSauvegarde(false, true);
}

void TGestionnaireFichierClients::MAJApresChargementDeBase() {
  TGestionnaireFichier::MAJApresChargementDeBase();
  auto& seams = GestionnaireFichierClients::Seams();
  if (TNetBase* base = GetNetBase()) {
    base->GetSessionDeTravail()->Ouvrir();
    // The menus and the window both show the base under its displayed name.
    const String nom = GroupesDeTravailQuillary::NomFichierAffiche(base->GetNomFichier());
    base->SetNomAffiche(nom);
    // Opened, created or saved under a new name: first in the recent files.
    if (!base->GetNomFichier().empty()) ObjRegistre::AjouterBaseMemorisee(base->GetNomFichier());
    seams.RafraichirMenusBase();
    seams.DefinirTitreBase(nom);
  }
  seams.ReinitialiserCriteresListes();
  VerGestionnaireFichier::Seams().ReinitialiserCriteresExtraction();
}

}  // namespace ql
