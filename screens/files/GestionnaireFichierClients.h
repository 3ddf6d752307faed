// The base-file manager of the client editions: the base's version recorded in its history when
// an old base was read, saves refused for any base but the interface's, a backup every sixth
// save, and what shows the base brought up to date after loading.
#pragma once

#include <functional>

#include "screens/files/VerGestionnaireFichier.h"

namespace ql {

class TGestionnaireFichierClients : public TGestionnaireFichier {
  QL_CLASS(TGestionnaireFichierClients, TGestionnaireFichier)

 public:
  using TGestionnaireFichier::TGestionnaireFichier;

  // The base steps, then the version of a base older than 21.0.0 in its history (code 3).
  void TraiterApresLecture(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut) override;
  // The base checks, then EExceptionNet for a base that is not number 0 of the open bases.
  void TraiterAvantEnregistrement() override;
  // The base steps, then one more save counted; every sixth one writes the backup copy.
  void TraiterApresEnregistrement() override;
  // The work session started, the menus' base entries, the base's displayed name in the
  // window's caption, the lists' criteria.
  void MAJApresChargementDeBase() override;
};

namespace GestionnaireFichierClients {

inline constexpr StringView SErreurEnregistrement =
    u"Une erreur est intervenue pendant l'enregistrement : VERDANE va s'interrompre !";
// A backup copy every this many saves.
inline constexpr Cardinal PeriodeSauvegarde = 6;

// Whether a base written with that version gets its version recorded after reading: below
// 21.0.0 (first three numbers).
bool VersionAEnregistrer(const TypeVersion& AVersion);
// After a base was read: the version of an older base in its history (code 3) through the seam;
// true when it was recorded.
bool EnregistrerVersionAncienne(TNetBase* ANetBase, const TypeVersion& AVersion);
// A line of the base's history with the operation of that code, the version given as the
// base's, through the base's information service; false when the service is missing or raised.
bool CreerInformationBaseVersion(TNetBase* ANetBase, Byte ACode, const TypeVersion& AVersion);

// What the edition's managers (these and this edition's, GestionnaireFichierQuillary) need of
// subsystems above or beside them; neutral by default, tests install doubles.
struct TSeams {
  // Records the version in the base's history. Default: CreerInformationBaseVersion.
  std::function<bool(TNetBase* ANetBase, Byte ACode, const TypeVersion& AVersion)> EnregistrerVersion;
  // Refreshes the menus form's base-dependent entries. Default: the menus form's refresh, when
  // the form exists.
  std::function<void()> RafraichirMenusBase;
  // Shows the base's displayed name in the main window's caption. Default: the application's
  // main window writes its title again, when it exists.
  std::function<void(const String& ANomAffiche)> DefinirTitreBase;
  // Resets the lists' current extraction and selection criteria. Default: nothing.
  std::function<void()> ReinitialiserCriteresListes;
  // A teacher other than the file's owner is connected. Default: false.
  std::function<bool()> UnAutreProfesseurEstConnecte;
  // Updates the connected user's access mode after loading (another teacher). Default: nothing.
  std::function<void(bool AAutreProfesseur)> MettreAJourModeAcces;
  // Subscribes the teacher-file deletion rules to the base's publications. Default: nothing.
  std::function<void(TNetBase* ANetBase)> AbonnerReglesSuppression;
};
TSeams& Seams();
void ReinitialiserSeams();

}  // namespace GestionnaireFichierClients

}  // namespace ql
