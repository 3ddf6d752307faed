// Panels that take their background from the current skin, announce their resizing and
// painting, and can pass their enabled state on to everything they contain.
#pragma once

#include "ui/controls/OvTransmetteurActivation.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TOvCustomSkinPanel : public TCustomControl, public TSkinnableParLien, public ITransmetteurActivable {
  QL_CLASS(TOvCustomSkinPanel, TCustomControl)

 public:
  explicit TOvCustomSkinPanel(TComposant* AOwner);
  ~TOvCustomSkinPanel() override;

  TColor Color = clBtnFace;
  // The class library's panel frame: its bevels and border width.
  TBevelCut BevelOuter = TBevelCut::bvRaised;
  TBevelCut BevelInner = TBevelCut::bvNone;
  Integer BevelWidth = 1;
  Integer BorderWidth = 0;
  bool GestionActivation = false;
  std::function<void(TObject*)> OnPreResize;
  std::function<void(TObject*)> OnPostResize;
  // Receives the skin data as sender.
  std::function<void(TObject*)> OnPostInitSkinData;
  std::function<void(TObject*)> OnPaint;
  std::function<void(TObject*)> OnShowingChanged;
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}  // the link is the panel's own

  TNotifyEventControle GetSurActivation() override;
  void SetSurActivation(TNotifyEventControle AEvenement) override;
  void MAJActivationDesDescandants(bool AActivation) override;
  TNotifyEventControle SurActivation() { return GetSurActivation(); }

  void SetParent(TControle* AParent) override;
  void SetEnabled(bool AValeur) override;
  // Border width, each bevel present and a single border, as the panels lay out their content.
  static Integer LargeurCadre(Integer ABorderWidth, bool ABiseauExterieur, bool ABiseauInterieur, Integer ABevelWidth,
                              bool ABordureSimple);

 protected:
  virtual void AppliquerSkinData(TOvbsSkinData* ASkinData);
  virtual void AvantRetaillage();
  virtual void ApresRetaillage();
  void Paint() override;
  void Resize() override;
  void ShowingChanged() override;

 private:
  Possede<TOvTransmetteurActivation> FRelais;
};

class TOvSkinPanel : public TOvCustomSkinPanel {
  QL_CLASS(TOvSkinPanel, TOvCustomSkinPanel)

 public:
  using TOvCustomSkinPanel::TOvCustomSkinPanel;
};

class TOvSkinPanelTransparent : public TOvSkinPanel {
  QL_CLASS(TOvSkinPanelTransparent, TOvSkinPanel)

 public:
  using TOvSkinPanel::TOvSkinPanel;
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);

 protected:
  void Paint() override;

 private:
  bool FTransparent = true;
};

}  // namespace ql
