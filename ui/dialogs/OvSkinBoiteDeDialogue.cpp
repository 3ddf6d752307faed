#include "ui/dialogs/OvSkinBoiteDeDialogue.h"

#include <QApplication>
#include <QDialog>

#include "ui/dialogs/OvSkinPanelTitre.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"

namespace ql {

TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue(TComposant* AOwner, TOvbsSkinData* ASkinData,
                                                           TOvCustomFrameClass ACadre, StringView ACaption)
    : TOvBoiteDeDialogueGenerale(AOwner, {}, ASkinData, nullptr, std::move(ACadre), ACaption) {}

TOvCustomSkinBoiteDeDialogue::TOvCustomSkinBoiteDeDialogue(TComposant* AOwner, TOvbsSkinData* ASkinData,
                                                           TOvCustomFrameClass ACadre, StringView ACaption,
                                                           TOvBDBoutons ABoutons)
    : TOvBoiteDeDialogueGenerale(AOwner, ABoutons, ASkinData, nullptr, std::move(ACadre), ACaption) {}

void TOvCustomSkinBoiteDeDialogue::Initialiser(TOvBDBoutons ABoutons, StringView ACaption,
                                               TOvbsSkinData* ASkinData, const TGraphic* AImage,
                                               TOvCustomFrameClass ACadre) {
  TOvBoiteDeDialogueGenerale::Initialiser(ABoutons, ACaption, ASkinData, AImage, std::move(ACadre));
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomSkinBoiteDeDialogue::SurInitSkin));
  if (ASkinData) AppliquerCouleursSkin(ASkinData);
}

void TOvCustomSkinBoiteDeDialogue::AppliquerCouleursSkin(TOvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  SetCouleur(j.CouleurLight);
  GetCouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(j.CouleurFoncee);
  InvalidateNC();
}

void TOvCustomSkinBoiteDeDialogue::SurInitSkin(TOvbsSkinData* ASkinData) {
  AppliquerCouleursSkin(ASkinData);
  PlacerBoutons();
}

TOvCustomPanelTitre* TOvCustomSkinBoiteDeDialogue::CreerPanelTitre() {
  auto* p = Construire<TOvSkinPanelTitreDlg>(this);
  OvBoiteDeDialogue::PreparerBandeau(*p);
  return p;
}

void TOvCustomSkinBoiteDeDialogue::ActivationChange(bool AActive) {
  if (auto* p = dynamic_cast<TOvSkinPanelTitreDlg*>(PanelTitre())) p->SetActive(AActive);
  Invalidate();
}

}  // namespace ql
