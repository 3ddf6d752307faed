#include "ui/controls/OvSkinPanel.h"

#include <QPointer>
#include <QWidget>

#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/graphics/OvbsSkinData.h"

namespace ql {

TOvCustomSkinPanel::TOvCustomSkinPanel(TComposant* AOwner)
    : TCustomControl(AOwner), TSkinnableParLien(this), FRelais(Construire<TOvTransmetteurActivation>(this)) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomSkinPanel::AppliquerSkinData));
}

TOvCustomSkinPanel::~TOvCustomSkinPanel() = default;

TNotifyEventControle TOvCustomSkinPanel::GetSurActivation() { return FRelais ? FRelais->GetSurActivationB() : nullptr; }
void TOvCustomSkinPanel::SetSurActivation(TNotifyEventControle AEvenement) {
  if (FRelais) FRelais->SetSurActivationB(std::move(AEvenement));
}
void TOvCustomSkinPanel::MAJActivationDesDescandants(bool AActivation) {
  if (FRelais) FRelais->MAJActivationDesDescandants(AActivation);
}

Integer TOvCustomSkinPanel::LargeurCadre(Integer ABorderWidth, bool ABiseauExterieur, bool ABiseauInterieur,
                                         Integer ABevelWidth, bool ABordureSimple) {
  return ABorderWidth + (ABiseauExterieur ? ABevelWidth : 0) + (ABiseauInterieur ? ABevelWidth : 0) +
         (ABordureSimple ? 1 : 0);
}

void TOvCustomSkinPanel::AppliquerSkinData(TOvbsSkinData* ASkinData) {
  Color = ASkinData->SkinJeuxCouleurs().CouleurLight;
  Invalidate();
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TOvCustomSkinPanel::AvantRetaillage() {
  if (OnPreResize) OnPreResize(this);
}
void TOvCustomSkinPanel::ApresRetaillage() {
  if (OnPostResize) OnPostResize(this);
}

void TOvCustomSkinPanel::SetParent(TControle* AParent) {
  TCustomControl::SetParent(AParent);
  if (!EnDestruction()) LienSkin().InitSiNecessaire();
}

void TOvCustomSkinPanel::SetEnabled(bool AValeur) {
  TCustomControl::SetEnabled(AValeur);
  if (GestionActivation) MAJActivationDesDescandants(AValeur);
}

void TOvCustomSkinPanel::Resize() {
  const QPointer<QWidget> garde(Widget());
  AvantRetaillage();
  // OnPreResize may have freed the panel.
  if (!garde || DeWidget(garde) != this) return;
  TCustomControl::Resize();
  ApresRetaillage();
}

void TOvCustomSkinPanel::ShowingChanged() {
  if (OnShowingChanged) OnShowingChanged(this);
}

void TOvCustomSkinPanel::Paint() {
  // The first background erase joins the skin.
  LienSkin().InitSiNecessaire();
  PeindreFondEtTitre(Color);
  TRect r = ClientRect();
  Biseau(r, BevelOuter, clBtnHighlight, clBtnShadow, BevelWidth);
  Cadre3D(r, Color, Color, BorderWidth);
  Biseau(r, BevelInner, clBtnHighlight, clBtnShadow, BevelWidth);
  if (OnPaint) OnPaint(this);
}

void TOvSkinPanelTransparent::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  Invalidate();
}

void TOvSkinPanelTransparent::Paint() {
  TOvSkinPanel::Paint();
  if (FTransparent) TOvDessinerObjet::DoTrans(*Canvas(), this, false);
}

}  // namespace ql
