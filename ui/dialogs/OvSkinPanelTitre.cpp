#include "ui/dialogs/OvSkinPanelTitre.h"

#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/graphics/OvbsSkinData.h"

namespace ql {

namespace OvSkinPanelTitreDetail {
// The picture names of the buttons a skin replaces.
struct TImageBouton {
  TOvCustomPanelTitre::TBoutonTitre Bouton;
  const Char* Nom;
};
constexpr TImageBouton ImagesBoutons[] = {
    {TOvCustomPanelTitre::btAide, u"MonsieurFiche"},
    {TOvCustomPanelTitre::btFermer, u"CroixPourFermetureFenetre"},
    {TOvCustomPanelTitre::btConfiguration, u"OutilsPourBandeauTitre"},
    {TOvCustomPanelTitre::btPleinEcran, u"PleinEcranPourBandeauTitre"},
    {TOvCustomPanelTitre::btContact, u"ContactPourBandeauTitre"},
    {TOvCustomPanelTitre::btPhoto, u"PhotoPourBandeauTitre"},
    {TOvCustomPanelTitre::btPunaise, u"PunaisePourBandeauTitre"},
    {TOvCustomPanelTitre::btAssistant, u"AssistantSaisieAppreciation"},
};
}  // namespace OvSkinPanelTitreDetail

TOvSkinCustomPanelTitre::TOvSkinCustomPanelTitre(TComposant* AOwner)
    : TOvCustomPanelTitre(AOwner), TSkinnableParLien(this) {
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinCustomPanelTitre::AppliquerSkin));
}

void TOvSkinCustomPanelTitre::AppliquerSkin(TOvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  for (const auto& [bouton, nom] : OvSkinPanelTitreDetail::ImagesBoutons)
    if (TOvFlatBoutonImage* b = Bouton(bouton))
      if (TBitmap* image = ASkinData->ImageParNom(nom)) b->SetImage(image);
}

void TOvSkinCustomPanelTitre::ReappliquerSkin() {
  if (TOvbsSkinData* s = LienSkin().GetOvSkinData()) AppliquerSkin(s);
  Invalidate();
}

void TOvSkinCustomPanelTitre::Paint() {
  LienSkin().InitSiNecessaire();
  TOvCustomPanelTitre::Paint();
}

void TOvSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValeur) {
  FTypeTitre = AValeur;
  ReappliquerSkin();
}

void TOvSkinPanelTitre::AppliquerSkin(TOvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  TOvSkinCustomPanelTitre::AppliquerSkin(ASkinData);
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  TFont f = Font();
  if (FTypeTitre == EnumTypeTitre::TT_Principal) {
    Color = j.CouleurFoncee;
    CouleurDebutDegrade = j.CouleurFoncee;
    CouleurFinDegrade = j.CouleurMoyen1;
    ASkinData->CopierPolice(3, f);
  } else {
    Color = CouleurDebutDegrade = CouleurFinDegrade = j.CouleurMoyen1;
    ASkinData->CopierPolice(5, f);
  }
  SetFont(f);
  // The help and close pictures once more: the colours above do not touch them.
  TOvSkinCustomPanelTitre::AppliquerSkin(ASkinData);
  Disposer();
}

TOvSkinPanelTitreDlg::TOvSkinPanelTitreDlg(TComposant* AOwner) : TOvSkinCustomPanelTitre(AOwner) {
  Degrade = false;
}

void TOvSkinPanelTitreDlg::SetActive(bool AValeur) {
  FActive = AValeur;
  ReappliquerSkin();
}

void TOvSkinPanelTitreDlg::AppliquerSkin(TOvbsSkinData* ASkinData) {
  if (!ASkinData) return;
  TOvSkinCustomPanelTitre::AppliquerSkin(ASkinData);
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  TFont f = Font();
  if (FActive) {
    Color = j.CouleurFoncee;
    ASkinData->CopierPolice(3, f);
  } else {
    Color = j.CouleurMoyen1;
    const TFont* p6 = ASkinData->PoliceSiPresente(6);
    ASkinData->CopierPolice(6, f, false);
    if (!p6 || f.Color != p6->Color) f.Color = j.CouleurLight;
  }
  SetFont(f);
  CouleurDebutDegrade = CouleurFinDegrade = Color;
  Disposer();
}

}  // namespace ql
