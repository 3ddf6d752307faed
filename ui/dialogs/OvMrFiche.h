// The assistant box: a message box with the single button "&Fermer" whose icon is the help
// mascot.
#pragma once

#include "ui/dialogs/OvMessages.h"

namespace ql {

class TOvCustomMrFiche : public TOvMessagesInformations {
  QL_CLASS(TOvCustomMrFiche, TOvMessagesInformations)

 public:
  // Without caption.
  explicit TOvCustomMrFiche(TComposant* AOwner);
  TOvCustomMrFiche(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                   StringView ACaption);

 protected:
  void AppliquerApparence() override;
  // Image 3 (the fourth) of the "MonsieurFiche" strip of 18 × 18 images.
  void ChargerIcone() override;
};

class TOvMrFiche : public TOvCustomMrFiche {
  QL_CLASS(TOvMrFiche, TOvCustomMrFiche)

 public:
  using TOvCustomMrFiche::TOvCustomMrFiche;
};

}  // namespace ql
