// The skinned check box: background, mark and font from the skin data.
#pragma once

#include "ui/dialogs/OvCheckBox.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TOvSkinCheckBox : public TOvCustomCheckBox, public TSkinnableParLien {
  QL_CLASS(TOvSkinCheckBox, TOvCustomCheckBox)

 public:
  explicit TOvSkinCheckBox(TComposant* AOwner);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}

 protected:
  void Paint() override;

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
};

}  // namespace ql
