// The skinned radio button: background, dot and font from the skin data.
#pragma once

#include "ui/dialogs/OvRadioButton.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TOvSkinRadioButton : public TOvCustomRadioButton, public TSkinnableParLien {
  QL_CLASS(TOvSkinRadioButton, TOvCustomRadioButton)

 public:
  explicit TOvSkinRadioButton(TComposant* AOwner);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}

 protected:
  void Paint() override;

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
};

}  // namespace ql
