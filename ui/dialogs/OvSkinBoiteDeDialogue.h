// The skinned dialog box: colours from the skin data, and the dialog title band that shows
// whether the window is active.
#pragma once

#include "ui/dialogs/OvBoiteDeDialogue.h"

namespace ql {

class TOvCustomSkinBoiteDeDialogue : public TOvBoiteDeDialogueGenerale {
  QL_CLASS(TOvCustomSkinBoiteDeDialogue, TOvBoiteDeDialogueGenerale)

 public:
  using TOvBoiteDeDialogueGenerale::TOvBoiteDeDialogueGenerale;
  // Without buttons.
  TOvCustomSkinBoiteDeDialogue(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                               StringView ACaption);
  TOvCustomSkinBoiteDeDialogue(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                               StringView ACaption, TOvBDBoutons ABoutons);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}

 protected:
  void Initialiser(TOvBDBoutons ABoutons, StringView ACaption, TOvbsSkinData* ASkinData,
                   const TGraphic* AImage, TOvCustomFrameClass ACadre) override;
  TOvCustomPanelTitre* CreerPanelTitre() override;
  void ActivationChange(bool AActive) override;

 private:
  void AppliquerCouleursSkin(TOvbsSkinData* ASkinData);
  void SurInitSkin(TOvbsSkinData* ASkinData);
};

class TOvSkinBoiteDeDialogue : public TOvCustomSkinBoiteDeDialogue {
  QL_CLASS(TOvSkinBoiteDeDialogue, TOvCustomSkinBoiteDeDialogue)

 public:
  using TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue;
};

}  // namespace ql
