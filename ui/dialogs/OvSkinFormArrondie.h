// The skinned rounded form: the base of the screens' dialog forms; colours from the skin data
// and a title band that shows whether the window is active.
#pragma once

#include <functional>

#include "ui/dialogs/OvFormArrondie.h"
#include "ui/graphics/OvSkinnable.h"

namespace ql {

class TOvSkinFormArrondie : public TOvCustomFormArrondie, public TSkinnableParLien {
  QL_CLASS(TOvSkinFormArrondie, TOvCustomFormArrondie)

 public:
  explicit TOvSkinFormArrondie(TComposant* AOwner);
  TOvCustomSkinnable* OvSkinInformations() { return &LienSkin(); }
  void SetOvSkinInformations(TOvCustomSkinnable*) {}
  // Fired after the form took the skin's colours; the sender is the skin data.
  std::function<void(TObject*)> OnPostInitSkinData;

 protected:
  void InitialiserForme() override;
  TOvCustomPanelTitre* CreerPanelTitre() override;
  void ActivationChange(bool AActive) override;

 private:
  void SurSkinData(TOvbsSkinData* ASkinData);
};

}  // namespace ql
