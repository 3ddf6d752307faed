// The rounded panel: a panel whose window shape is its rounded outline, with an optional border.
#pragma once

#include "ui/controls/OvArrondi.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TOvCustomPanelArrondi : public TCustomControl, public TArrondissableParObjet {
  QL_CLASS(TOvCustomPanelArrondi, TCustomControl)

 public:
  explicit TOvCustomPanelArrondi(TComposant* AOwner);
  TColor Color = clBtnFace;
  // The region passed to the outline (the window's shape once installed).
  const TRegionArrondie& Region() const { return FRegion; }

 protected:
  void Paint() override;
  void Resize() override;

 private:
  TRegionArrondie FRegion;
};

class TOvPanelArrondi : public TOvCustomPanelArrondi {
  QL_CLASS(TOvPanelArrondi, TOvCustomPanelArrondi)

 public:
  using TOvCustomPanelArrondi::TOvCustomPanelArrondi;
};

}  // namespace ql
