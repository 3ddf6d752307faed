// The program as a system service and the command-line actions that register or remove it.
// This system has no service manager the program could register with: every services-manager
// call answers false or 0 (registration, removal and the search for the maker's services
// report that nothing could be done), the process started with "svc" runs as an ordinary
// program, and nothing ever asks for elevated rights.
#pragma once

#include <vector>

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/String.h"

namespace ql {

// The states the services manager reports (0 when it cannot be asked).
enum : Integer {
  SERVICE_STOPPED = 1,
  SERVICE_START_PENDING = 2,
  SERVICE_STOP_PENDING = 3,
  SERVICE_RUNNING = 4,
  SERVICE_CONTINUE_PENDING = 5,
  SERVICE_PAUSE_PENDING = 6,
  SERVICE_PAUSED = 7
};

class TServiceNTOrvane : public TObject {
 public:
  TServiceNTOrvane();

  void SetIdentifiant(const String& A) { FIdentifiant = A; }
  void SetTitre(const String& A) { FTitre = A; }
  void SetGroupe(const String& A) { FNomGroupe = A; }
  void SetDescription(const String& A) { FDescription = A; }
  void SetParametresLigneDeCommande(const String& A) { FParametresLigneDeCommande = A; }
  const String& Identifiant() const { return FIdentifiant; }
  const String& Titre() const { return FTitre; }
  const String& Description() const { return FDescription; }
  const String& Groupe() const { return FNomGroupe; }
  const String& ParametresLigneDeCommande() const { return FParametresLigneDeCommande; }
  // "Orvane - " followed by the title.
  String NomAffiche() const { return u"Orvane - " + FTitre; }
  // The program's command as it would be registered: its path, a blank, the extra arguments and
  // " -svc".
  String CheminProgramme() const;
  bool EstLance() const { return FEstLance; }
  bool ArretEnCours() const { return FArretEnCours; }

  // Without a services manager there is no dispatcher to start or state to report: these only
  // keep the stop flag.
  void Demarrer() {}
  void Arreter();
  void ArreterThreadService() {}

 private:
  String FIdentifiant;
  String FTitre;
  String FDescription;
  String FParametresLigneDeCommande;
  String FNomGroupe;
  bool FArretEnCours = false;
  bool FEstLance = false;
};

class TServiceControlManager : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TServiceControlManager, TClasseNonInstanciable)

 public:
  static bool InstallerServiceNT(TServiceNTOrvane* AService);
  static bool DesinstallerServiceNT(TServiceNTOrvane* AService);
  static bool DesinstallerServiceNT(const String& ANomService);
  static bool ChercherServicesOrvane(std::vector<String>& ANomsServices, std::vector<String>& ANomsAffiches,
                                     const String& AExecutable, const String& ACritere);
  // The removal of every matching service; the message lists what became of each.
  static void DesinstallerServicesOrvane(const String& ACritere, String& AMessage);
  static bool IlExisteUnServiceOrvane();
  static bool IlExisteUnServiceOrvane(const String& ACritere, const String& AExecutable);
  static bool ServiceNTEstInstalle(const String& ANomService);
  static Integer EtatDuServiceNT(const String& ANomService);
  // The text reported for a state after a removal ("Le service %s ...").
  static String TexteEtat(Integer AEtat, const String& ANomAffiche);
};

namespace ServiceNTOrvane {
// The process's service object (made at first use, freed at the unit's finalisation).
TServiceNTOrvane* Service();
void Finaliser();

// The command-line actions: false when the command line asks none; else carried out (or
// reported impossible) and true, the program then ends.
bool TraiterLigneDeCommande();
// The extra arguments of the service's program rebuilt from the command line.
String ParametresServiceDepuisLigneDeCommande();
}  // namespace ServiceNTOrvane

}  // namespace ql
