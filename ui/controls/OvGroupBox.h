// The group box: its caption and rounded frame lie outside its client area (the toolkit has no
// non-client area: the box paints them itself around the client rectangle, which its contents
// margins and ZoneClient give), so that the whole client area belongs to the children. It can
// pass its enabled state on to its content.
#pragma once

#include "ui/controls/OvArrondi.h"
#include "ui/controls/OvTransmetteurActivation.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

namespace OvGroupBox {
// The client area of a box of that size: the border on every side, the title strip (the
// height of "W") above it.
TRect ZoneClient(Integer ALargeur, Integer AHauteur, Integer ABorderWidth, Integer AHauteurTitre);
// The frame's rectangle: it starts half a title height (plus 3) down, behind the caption.
TRect RectCadre(Integer ALargeur, Integer AHauteur, Integer AHauteurTitre);
// The title strip filled before the caption is written.
TRect RectBandeTitre(Integer ALargeur, Integer ABorderWidth, Integer AHauteurTitre);
}  // namespace OvGroupBox

class TOvCustomGroupBox : public TCustomControl, public TArrondissableParObjet, public ITransmetteurActivable {
  QL_CLASS(TOvCustomGroupBox, TCustomControl)

 public:
  explicit TOvCustomGroupBox(TComposant* AOwner);
  ~TOvCustomGroupBox() override;

  bool GestionActivation = true;
  TColor Color = clBtnFace;
  TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
  TColor CouleurTitreInactif() const { return FCouleurTitreInactif; }
  void SetCouleurTitreInactif(TColor ACouleur);
  Integer BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(Integer AValeur);
  void SetCaption(StringView ATexte);
  // Height of "W" in the box's font: the title strip.
  Integer HauteurTitre() const;
  // The client area in the box's coordinates (where children are placed).
  TRect ZoneClient() const;
  // Places a child inside the client area (coordinates relative to it).
  void PlacerDansClient(TControle* AEnfant, const TRect& ARect);
  void SetEnabled(bool AValeur) override;

  // ITransmetteurActivable
  TNotifyEventControle GetSurActivation() override { return FRelais->GetSurActivationB(); }
  void SetSurActivation(TNotifyEventControle AEvenement) override { FRelais->SetSurActivationB(std::move(AEvenement)); }
  void MAJActivationDesDescandants(bool AActivation) override { FRelais->MAJActivationDesDescandants(AActivation); }

  void Paint() override;
  void Resize() override;

 protected:
  void MettreAJourMarges();

 private:
  Possede<TOvTransmetteurActivation> FRelais;
  TColor FCouleurTitreInactif;
  Integer FBorderWidth = 10;
  TRegionArrondie FRegion;
};

class TOvGroupBox : public TOvCustomGroupBox {
  QL_CLASS(TOvGroupBox, TOvCustomGroupBox)

 public:
  using TOvCustomGroupBox::TOvCustomGroupBox;
};

}  // namespace ql
