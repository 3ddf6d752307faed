// The file manager of a base opened beside the current one to import from it: loading it must
// not involve the user nor touch what shows the current base.
#pragma once

#include "screens/files/VerGestionnaireFichier.h"

namespace ql {

class TGestionnaireFichierBaseAuxiliaire : public TGestionnaireFichier {
  QL_CLASS(TGestionnaireFichierBaseAuxiliaire, TGestionnaireFichier)

 public:
  using TGestionnaireFichier::TGestionnaireFichier;

  // Nothing: no question, no clean-up, no update after loading or creating.
  void TraiterApresLecture(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut) override;
  void TraiterApresCreation() override {}
};

}  // namespace ql
