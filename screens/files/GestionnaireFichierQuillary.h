// The base-file manager of this edition, over the teacher grade files: the compatibility warning
// after reading, who saved last, and after loading the access mode of another teacher, the
// save-as asked for a file on a removable drive and the deletion rules.
#pragma once

#include "screens/files/GestionnaireFichierClients.h"

namespace ql {

class TGestionnaireFichierQuillary : public TGestionnaireFichierClients {
  QL_CLASS(TGestionnaireFichierQuillary, TGestionnaireFichierClients)

 public:
  using TGestionnaireFichierClients::TGestionnaireFichierClients;

  // The predefined periods checked (raises when they are not records 1 to 6), the client steps,
  // then the compatibility warning.
  void TraiterApresLecture(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut) override;
  // The client steps, then whether another teacher than the owner saved, in the teacher-file
  // parameters.
  void TraiterAvantEnregistrement() override;
  // Another teacher's access mode, the save-as for a removable drive, the client steps, then the
  // deletion rules subscribed to the base.
  void MAJApresChargementDeBase() override;
};

namespace GestionnaireFichierQuillary {

// The information shown to another teacher than the owner opening a file of an older version.
String TexteAvertissementCompatibilite();
// Shown when another teacher than the owner is connected and the file's version is below 21.0.
bool DoitAvertirCompatibilite(bool AUnAutreProfesseurEstConnecte, const TypeVersion& AVersionFichier);

// After a teacher grade file was read: the warning in an information box when it applies; true
// when shown.
bool AvertirCompatibilite(const TypeVersion& AVersionFichier);

}  // namespace GestionnaireFichierQuillary

}  // namespace ql
