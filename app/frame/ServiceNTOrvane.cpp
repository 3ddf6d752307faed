#include "app/frame/ServiceNTOrvane.h"

#include <memory>

#include "app/frame/CmdLine.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

TServiceNTOrvane::TServiceNTOrvane() : FEstLance(CmdLine::EstLanceCommeService()) {}

String TServiceNTOrvane::CheminProgramme() const {
  return Systeme::FichierProgramme() + u" " + FParametresLigneDeCommande + u" -svc";
}

void TServiceNTOrvane::Arreter() { FArretEnCours = true; }

// ---- The services manager: none here.

bool TServiceControlManager::InstallerServiceNT(TServiceNTOrvane*) { return false; }
bool TServiceControlManager::DesinstallerServiceNT(TServiceNTOrvane*) { return false; }
bool TServiceControlManager::DesinstallerServiceNT(const String&) { return false; }

bool TServiceControlManager::ChercherServicesOrvane(std::vector<String>& ANomsServices,
                                                    std::vector<String>& ANomsAffiches, const String&,
                                                    const String&) {
  ANomsServices.clear();
  ANomsAffiches.clear();
  return false;
}

void TServiceControlManager::DesinstallerServicesOrvane(const String& ACritere, String& AMessage) {
  AMessage.clear();
  std::vector<String> noms;
  std::vector<String> affiches;
  ChercherServicesOrvane(noms, affiches, String(), ACritere);
  for (std::size_t i = 0; i < noms.size(); ++i) {
    DesinstallerServiceNT(noms[i]);
    if (!AMessage.empty()) AMessage += u"\r\n";
    AMessage += TexteEtat(EtatDuServiceNT(noms[i]), affiches[i]);
  }
}

bool TServiceControlManager::IlExisteUnServiceOrvane() { return IlExisteUnServiceOrvane(String(), String()); }

bool TServiceControlManager::IlExisteUnServiceOrvane(const String& ACritere, const String& AExecutable) {
  std::vector<String> noms;
  std::vector<String> affiches;
  return ChercherServicesOrvane(noms, affiches, AExecutable, ACritere);
}

bool TServiceControlManager::ServiceNTEstInstalle(const String& ANomService) {
  return EtatDuServiceNT(ANomService) != 0;
}

Integer TServiceControlManager::EtatDuServiceNT(const String&) { return 0; }

String TServiceControlManager::TexteEtat(Integer AEtat, const String& ANomAffiche) {
  static const Char* const textes[] = {
      u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows ...",
      u"Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer "
      u"l'opération ou redémarrer Windows.",
      u"Le service %s est en cours de démarrage ...",
      u"Le service %s est en cours d'arrêt ...",
      u"Le service %s est lancé ...",
      u"Le service %s est en cours de redémarrage ...",
      u"Le service %s va être suspendu ...",
      u"Le service %s est suspendu ..."};
  if (AEtat < 0 || AEtat > 7) return String();
  return Format(textes[AEtat], {ANomAffiche});
}

namespace ServiceNTOrvane {

namespace {
std::unique_ptr<TServiceNTOrvane>& Instance() {
  static std::unique_ptr<TServiceNTOrvane> s;
  return s;
}

enum class TypeAction : Byte { Aucune, Installer, Desinstaller, DesinstallerTous };

// The switch's value; "Paramètre "%s" manquant" when it is required and absent.
String Valeur(StringView ASwitch, bool ARequis) {
  String v;
  if (!TCmdLine::ValeurParam(ASwitch, v) && ARequis)
    throw Exception(Format(u"Paramètre \"%s\" manquant", {String(ASwitch)}));
  return v;
}
}  // namespace

TServiceNTOrvane* Service() {
  if (!Instance()) Instance() = std::make_unique<TServiceNTOrvane>();
  return Instance().get();
}

void Finaliser() { Instance().reset(); }

String ParametresServiceDepuisLigneDeCommande() {
  static const Char* const avecValeur[] = {u"Identifiant", u"Titre", u"Descriptif", u"Groupe", u"NomApplication", u"Critere"};
  String parametres;
  for (Integer i = 1; i <= TCmdLine::ParamCount(); ++i) {
    if (TCmdLine::IemeParametreEst(i, u"InstallerServiceNT") || TCmdLine::IemeParametreEst(i, u"DesinstallerServiceNT"))
      continue;
    bool saute = false;
    for (const Char* s : avecValeur)
      if (TCmdLine::IemeParametreEst(i, s)) saute = true;
    if (saute) {
      ++i;
      continue;
    }
    parametres += u" \"" + TCmdLine::ParamStr(i) + u"\"";
  }
  return parametres;
}

bool TraiterLigneDeCommande() {
  TypeAction action = TypeAction::Aucune;
  if (CmdLine::ParametrePresent(u"DesinstallerServicesNTOrvane"))
    action = TypeAction::DesinstallerTous;
  else if (CmdLine::ParametrePresent(u"DesinstallerServiceNT"))
    action = TypeAction::Desinstaller;
  else if (CmdLine::ParametrePresent(u"InstallerServiceNT"))
    action = TypeAction::Installer;
  if (action == TypeAction::Aucune) return false;
  try {
    const bool installer = action == TypeAction::Installer;
    const bool unSeul = action != TypeAction::DesinstallerTous;
    TServiceNTOrvane* service = Service();
    service->SetIdentifiant(Valeur(u"Identifiant", unSeul));
    service->SetTitre(Valeur(u"Titre", installer));
    service->SetDescription(Valeur(u"Descriptif", installer));
    service->SetGroupe(Valeur(u"Groupe", false));
    const String nomApplication = Valeur(u"NomApplication", unSeul);
    const String critere = Valeur(u"Critere", !unSeul);
    service->SetParametresLigneDeCommande(ParametresServiceDepuisLigneDeCommande());
    const String reessayer = u"Veuillez renouveler l'opération plus tard.";
    String message;
    if (installer) {
      message = TServiceControlManager::InstallerServiceNT(service)
                    ? Format(u"Au prochain démarrage de l'ordinateur %s sera exécuté comme un service Windows.", {nomApplication})
                    : reessayer;
      if (CmdLine::ParametrePresent(u"install")) message.clear();
    } else if (action == TypeAction::Desinstaller) {
      message = TServiceControlManager::DesinstallerServiceNT(service)
                    ? Format(u"Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service Windows.", {nomApplication})
                    : reessayer;
      if (CmdLine::ParametrePresent(u"uninstall")) message.clear();
    } else {
      TServiceControlManager::DesinstallerServicesOrvane(critere, message);
    }
    if (!message.empty()) MessageBox::Afficher(String(), message, MB_OK | MB_ICONINFORMATION);
  } catch (const std::exception& e) {
    MessageBox::Afficher(String(), MessageException(e), MB_OK | MB_ICONERROR);
  }
  return true;
}

}  // namespace ServiceNTOrvane

}  // namespace ql
