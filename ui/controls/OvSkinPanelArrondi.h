// The skinned rounded panel: the skin's lightest colour inside, its dark colour on the border.
#pragma once

#include "ui/controls/OvPanelArrondi.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TOvSkinPanelArrondi : public TOvCustomPanelArrondi, public TSkinnableParLien {
  QL_CLASS(TOvSkinPanelArrondi, TOvCustomPanelArrondi)

 public:
  explicit TOvSkinPanelArrondi(TComposant* AOwner);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}

 protected:
  void Paint() override;

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
};

}  // namespace ql
