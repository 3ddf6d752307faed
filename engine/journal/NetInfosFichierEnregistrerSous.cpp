#include "engine/journal/NetInfosFichierEnregistrerSous.h"

namespace ql {

void TInfosFichierEnregistrerSous::InitChoixImpose(const String& ANomFichierControle,
                                                   bool ASuppressionFichiersResiduels) {
  FChoixUtilisateur = false;
  FInitialDir.clear();
  FNomFichierControle = ANomFichierControle;
  FSuppressionFichiersResiduels = ASuppressionFichiersResiduels;
}

void TInfosFichierEnregistrerSous::InitChoixUtilisateur(const String& AInitialDir) {
  FChoixUtilisateur = true;
  FInitialDir = AInitialDir;
  FNomFichierControle.clear();
  FSuppressionFichiersResiduels = false;
}

}  // namespace ql
