// The skinned group box: its frame takes the skin's colour and its caption the skin's font.
#pragma once

#include "ui/controls/OvGroupBox.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TOvSkinGroupBox : public TOvCustomGroupBox, public TSkinnableParLien {
  QL_CLASS(TOvSkinGroupBox, TOvCustomGroupBox)

 public:
  explicit TOvSkinGroupBox(TComposant* AOwner);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}
  void SetParent(TControle* AParent) override;
  void Paint() override;

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
};

}  // namespace ql
