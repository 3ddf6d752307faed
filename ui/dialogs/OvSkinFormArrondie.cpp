#include "ui/dialogs/OvSkinFormArrondie.h"

#include <QDialog>

#include "ui/dialogs/OvSkinPanelTitre.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"

namespace ql {

struct TOvSkinFormArrondie::TArguments {
  const TGraphic* Image;
  TOvbsSkinData* SkinData;
  String Caption;
};

TOvSkinFormArrondie::TOvSkinFormArrondie(TComposant* AOwner)
    : TOvCustomFormArrondie(AOwner), TSkinnableParLien(this) {}

TOvSkinFormArrondie::TOvSkinFormArrondie(TComposant* AOwner, const TGraphic* AImage, TOvbsSkinData* ASkinData,
                                         StringView ACaption)
    : TOvCustomFormArrondie(AOwner), TSkinnableParLien(this),
      FArguments(std::make_unique<TArguments>(TArguments{AImage, ASkinData, String(ACaption)})) {
  SansRessourceForme = true;
}

TOvSkinFormArrondie::~TOvSkinFormArrondie() = default;

void TOvSkinFormArrondie::AfterConstruction() {
  TOvCustomFormArrondie::AfterConstruction();
  if (!FArguments) return;
  const std::unique_ptr<TArguments> a = std::move(FArguments);
  SetCaption(a->Caption);
  if (a->Image) SetImage(a->Image);
  if (a->SkinData) SetOvSkinData(a->SkinData);
}

TOvCustomPanelTitre* TOvSkinFormArrondie::CreerPanelTitre() {
  OnPostInitSkinData = nullptr;
  auto* p = Construire<TOvSkinPanelTitreDlg>(this);
  p->SetPoliceTitre(9, clWhite);
  p->Color = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurFoncee;
  return p;
}

void TOvSkinFormArrondie::InitialiserForme() {
  TOvCustomFormArrondie::InitialiserForme();
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinFormArrondie::SurSkinData));
  Dialogue()->setMinimumSize(100, 100);
}

void TOvSkinFormArrondie::SurSkinData(TOvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  Color = j.CouleurLight;
  GetCouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(j.CouleurFoncee);
  if (Dialogue()) Dialogue()->update();
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TOvSkinFormArrondie::ActivationChange(bool AActive) {
  auto* bande = dynamic_cast<TOvSkinPanelTitreDlg*>(PanelTitre());
  if (bande && bande->Active() != AActive) {
    bande->SetActive(AActive);
    bande->Widget()->repaint();
  }
}

}  // namespace ql
