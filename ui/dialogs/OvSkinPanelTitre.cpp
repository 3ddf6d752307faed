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
// The skin's font of that number, nil when the skin has fewer.
const TFont* Police(TOvbsSkinData* ASkinData, Byte ANumero) {
  return ANumero < ASkinData->NombrePolices() ? ASkinData->GetPolice(ANumero) : nullptr;
}
void CopierPolice(TFont& ADestination, const TFont* ASource, bool ACouleur = true) {
  if (!ASource) return;
  ADestination.Name = ASource->Name;
  ADestination.Size = ASource->Size;
  if (ACouleur) ADestination.Color = ASource->Color;
  ADestination.Style = ASource->Style;
}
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
    OvSkinPanelTitreDetail::CopierPolice(f, OvSkinPanelTitreDetail::Police(ASkinData, 3));
  } else {
    Color = CouleurDebutDegrade = CouleurFinDegrade = j.CouleurMoyen1;
    OvSkinPanelTitreDetail::CopierPolice(f, OvSkinPanelTitreDetail::Police(ASkinData, 5));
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
    OvSkinPanelTitreDetail::CopierPolice(f, OvSkinPanelTitreDetail::Police(ASkinData, 3));
  } else {
    Color = j.CouleurMoyen1;
    const TFont* p6 = OvSkinPanelTitreDetail::Police(ASkinData, 6);
    OvSkinPanelTitreDetail::CopierPolice(f, p6, false);
    if (!p6 || f.Color != p6->Color) f.Color = j.CouleurLight;
  }
  SetFont(f);
  CouleurDebutDegrade = CouleurFinDegrade = Color;
  Disposer();
}

}  // namespace ql
